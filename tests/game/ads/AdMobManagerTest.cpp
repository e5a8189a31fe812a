/*
 * Drives the ads manager through a scripted ads service, so that each load, failure, click,
 * payment and reward happens exactly when a test says so. SetUp installs the service and stores
 * the consent, Make creates the manager and runs its first frame, and the tests then answer loads
 * or raise ad events. Answers and events take effect in the frame loop, so a test has to call
 * h.Step() before it looks at their results. Results are read from the scripted service, the
 * manager's static flags and the captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ads/AdsSystem.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/ScriptedAdsService.h"
#include "game/ads/AdMobManager.h"
#include "game/flow/SplashSceneManager.h"

namespace {

using engine::LogLevel;
using engine::testing::SceneHarness;
using engine::testing::ScriptedAdsService;

// A manager over the scripted service: the test ends every load and drives every ad.
struct AdMobManagerTest : ::testing::Test {
    SceneHarness h;
    // Does not own the service: the ads system does, once SetUp has handed it over.
    ScriptedAdsService* ads = nullptr;

    void SetUp() override {
        // These flags are static and outlive any one manager, so an earlier test could otherwise
        // leave them true.
        AdMobManager::isRewardedAdLoaded = false;
        AdMobManager::isInterstitialAdLoaded = false;
        auto service = std::make_unique<ScriptedAdsService>();
        // The pointer has to be taken before the move, which leaves the unique_ptr empty.
        ads = service.get();
        h.engine().System<engine::AdsSystem>().SetService(std::move(service));
        // The splash screen has asked and the player agreed (a test below takes it back).
        engine::PlayerPrefs::SetInt(SplashSceneManager::PrivacyPolicy, 1);
    }

    // The fields are filled in after AddComponent but before the step, and it is in that first
    // frame that the banner and the rewarded ad are requested. Values set after Make returns come
    // too late for those requests.
    AdMobManager& Make(bool testAds = true,
                       engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer) {
        auto& manager = h.scene().CreateGameObject("AdMobManager").AddComponent<AdMobManager>();
        manager.isTestAds = testAds;
        manager.platform = platform;
        manager.androidBannerAdID = "android-banner";
        manager.androidInterstitialAdID = "android-interstitial";
        manager.androidRewardedAdID = "android-rewarded";
        manager.iosBannerAdID = "ios-banner";
        manager.iosInterstitialAdID = "ios-interstitial";
        manager.iosRewardedAdID = "ios-rewarded";
        h.Step();
        return manager;
    }

    // Ends the open rewarded load with an ad and lets the answer arrive.
    std::shared_ptr<engine::testing::ScriptedRewardedAd> LoadRewarded() {
        auto ad = ads->CompleteRewardedLoad();
        h.Step();
        return ad;
    }

    int Errors(const std::string& text) const {
        int count = 0;
        // The condition is a bool that adds 0 or 1. Level and whole text must both match, so the
        // same words logged at another level do not count.
        for (const auto& line : h.logs().lines()) count += line.level == LogLevel::Error && line.text == text;
        return count;
    }
};

// One combination of mode and platform, with the three unit ids it must lead to.
struct UnitCase {
    bool testAds;
    engine::RuntimePlatform platform;
    const char* banner;
    const char* interstitial;
    const char* rewarded;
};

TEST_F(AdMobManagerTest, ChoosesTheUnitsForTestModeOrThePlatform) {
    using P = engine::RuntimePlatform;
    // Test mode wins over the platform. With it off, only IPhonePlayer takes the ios ids; every
    // other platform listed, LinuxPlayer included, takes the android ones.
    const UnitCase cases[] = {
        {true, P::Android, AdMobManager::testBannerAdID, AdMobManager::testInterstitialAdID,
         AdMobManager::testRewardedAdID},
        {true, P::IPhonePlayer, AdMobManager::testBannerAdID, AdMobManager::testInterstitialAdID,
         AdMobManager::testRewardedAdID},
        {true, P::LinuxPlayer, AdMobManager::testBannerAdID, AdMobManager::testInterstitialAdID,
         AdMobManager::testRewardedAdID},
        {false, P::IPhonePlayer, "ios-banner", "ios-interstitial", "ios-rewarded"},
        {false, P::Android, "android-banner", "android-interstitial", "android-rewarded"},
        {false, P::LinuxPlayer, "android-banner", "android-interstitial", "android-rewarded"},
    };
    for (const UnitCase& c : cases) {
        // A manager created while Instance is still set would count as a duplicate and remove
        // itself, so each round starts with the instance cleared.
        AdMobManager::Instance.reset();
        AdMobManager& manager = Make(c.testAds, c.platform);
        SCOPED_TRACE(std::string(c.testAds ? "test ads on " : "test ads off ") +
                     engine::Application::PlatformName(c.platform));
        EXPECT_EQ(manager.myBannerAdID(), c.banner);
        EXPECT_EQ(manager.myInterstitialAdID(), c.interstitial);
        EXPECT_EQ(manager.myRewardedAdID(), c.rewarded);
        // The service outlives the managers and keeps collecting their banners and requests, so
        // the latest entry is the one made in this round.
        EXPECT_EQ(ads->banners.back()->adUnitId, c.banner) << "the banner is made for the chosen unit";
        EXPECT_EQ(ads->rewardedUnitsRequested.back(), c.rewarded);
        // Destroyed at once and not at the end of a frame, so the old manager is gone before the
        // next round creates its own.
        h.scene().DestroyImmediate(manager.gameObject());
    }
    // The std::string on one side makes this compare the characters and not two pointers.
    EXPECT_EQ(AdMobManager::testBannerAdID, std::string("ca-app-pub-3940256099942544/6300978111"));
    EXPECT_EQ(AdMobManager::testInterstitialAdID, std::string("ca-app-pub-3940256099942544/1033173712"));
    EXPECT_EQ(AdMobManager::testRewardedAdID, std::string("ca-app-pub-3940256099942544/5224354917"));
}

TEST_F(AdMobManagerTest, FirstFrameCreatesABottomBannerAndLoadsItAndARewardedAd) {
    Make();
    ASSERT_EQ(ads->banners.size(), 1u);
    EXPECT_EQ(ads->banners[0]->position, engine::AdPosition::Bottom);
    EXPECT_EQ(ads->banners[0]->size.width, 320);
    EXPECT_EQ(ads->banners[0]->size.height, 50);
    EXPECT_EQ(ads->banners[0]->loadsRequested, 1);
    // Still open because the scripted service does not answer a load until a test tells it to.
    EXPECT_EQ(ads->openRewardedLoads(), 1u);
    EXPECT_EQ(ads->openInterstitialLoads(), 0u) << "nothing loads an interstitial by itself";
    for (const char* line :
         {"Creating banner view.", "Banner view created.", "Loading banner ad.", "Loading rewarded ad."}) {
        EXPECT_EQ(h.logs().Count(line), 1) << line;
    }
    EXPECT_EQ(ads->initializeCount, 1);
}

TEST_F(AdMobManagerTest, WithoutPrivacyConsentTheAdsServiceIsNeverStarted) {
    // Takes back the consent that SetUp stored. This has to happen before Make, whose first frame
    // would otherwise start the service.
    engine::PlayerPrefs::DeleteKey(SplashSceneManager::PrivacyPolicy);
    Make();
    // Some further frames, so a start that was merely delayed would be noticed too.
    h.Step(3);
    EXPECT_EQ(ads->initializeCount, 0);
}

TEST_F(AdMobManagerTest, ARewardRunsTheActionOnceAndOnlyAfterTheRewardCallback) {
    Make();
    auto ad = LoadRewarded();
    ASSERT_TRUE(AdMobManager::isRewardedAdLoaded);
    EXPECT_TRUE(h.logs().Contains("Rewarded Ad Loaded"));
    EXPECT_TRUE(h.logs().Contains("Rewarded ad loaded with response : scripted ad for " +
                                  std::string(AdMobManager::testRewardedAdID)));

    // The action runs inside later steps and refers to this local counter, so the counter has to
    // outlive them.
    int rewards = 0;
    AdMobManager::Instance->ShowRewardedAd([&rewards] { ++rewards; });
    h.Step(3);
    EXPECT_TRUE(ad->wasShown());
    EXPECT_EQ(rewards, 0) << "opening the ad is no reward";
    ad->EarnReward({"Reroll", 2});
    EXPECT_EQ(rewards, 0) << "the reward arrives in the frame loop, not inside the network's call";
    h.Step();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(h.logs().Count("Rewarded ad rewarded the user. Type: Reroll, amount: 2."), 1);
    // The same ad reports a second reward. The action was used up by the first one, so the count
    // stays at 1.
    ad->EarnReward({"Reroll", 2});
    h.Step();
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdMobManagerTest, ClosingEarlyGivesNoRewardAndAClosedAdIsReplacedAtOnce) {
    Make();
    auto first = LoadRewarded();
    int rewards = 0;
    AdMobManager::Instance->ShowRewardedAd([&rewards] { ++rewards; });
    h.Step();
    // Closed without EarnReward, as when the player leaves before the end. Closing alone must not
    // run the waiting action.
    first->Close();
    h.Step();
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(AdMobManager::isRewardedAdLoaded);
    EXPECT_EQ(h.logs().Count("Rewarded ad full screen content closed."), 1);
    EXPECT_EQ(ads->openRewardedLoads(), 1u) << "a new rewarded ad is requested as soon as one closes";
    // One load from the manager's first frame and one from the close.
    EXPECT_EQ(h.logs().Count("Loading rewarded ad."), 2);

    // While it loads, asking for an ad does nothing: no show, no reward, no extra load.
    AdMobManager::Instance->ShowRewardedAd([&rewards] { ++rewards; });
    h.Step(2);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ads->openRewardedLoads(), 1u);
    // Asking too early is an ordinary situation and not a failure, so it leaves no error in the
    // log.
    EXPECT_EQ(h.logs().CountContaining("Rewarded ad failed"), 0);

    // Answers the load that the close started. The replacement ad is a new object and can be shown
    // like the first.
    auto second = LoadRewarded();
    AdMobManager::Instance->ShowRewardedAd([&rewards] { ++rewards; });
    h.Step();
    EXPECT_TRUE(second->wasShown());
}

TEST_F(AdMobManagerTest, LoadAndShowFailuresAreLoggedAsErrorsAndNothingElseHappens) {
    Make();
    // Both failures are reported before the step that follows, and each must produce its own error
    // line with its own message and code.
    ads->FailRewardedLoad({3, "No fill"});
    ads->banners[0]->FailLoad({2, "Network down"});
    h.Step();
    EXPECT_EQ(Errors("Rewarded ad failed to load an ad with error : No fill (code 3)"), 1);
    EXPECT_EQ(Errors("Banner view failed to load an ad with error : Network down (code 2)"), 1);
    EXPECT_FALSE(AdMobManager::isRewardedAdLoaded);
    EXPECT_EQ(ads->openRewardedLoads(), 0u) << "a failed load is not retried by itself";

    // Needed because nothing is loading after the failure: the manager does not retry, so the next
    // attempt has to be asked for.
    AdMobManager::Instance->RequestAndLoadRewardedAd();
    // An answer with neither an ad nor an error is a case of its own, and the manager must log it
    // without touching the absent ad.
    ads->AnswerRewardedLoadWithNothing();
    AdMobManager::Instance->RequestAndLoadInterstitialAd();
    ads->FailInterstitialLoad({0, "Internal"});
    // This second request follows the failed one without a step between them. Both outcomes are
    // checked after the single step below, so neither may swallow the other.
    AdMobManager::Instance->RequestAndLoadInterstitialAd();
    ads->AnswerInterstitialLoadWithNothing();
    h.Step();
    EXPECT_EQ(Errors("Unexpected error: Rewarded load event fired with null ad and null error."), 1);
    EXPECT_EQ(Errors("Interstitial ad failed to load an ad with error : Internal (code 0)"), 1);
    EXPECT_EQ(Errors("Unexpected error: Interstitial load event fired with null ad and null error."), 1);

    AdMobManager::Instance->RequestAndLoadRewardedAd();
    auto ad = LoadRewarded();
    // The ad loads normally and fails only when it is shown, which is a different path from the
    // failed loads above. The action passed to ShowRewardedAd must then not run.
    ad->FailNextShow({1, "Activity gone"});
    int rewards = 0;
    AdMobManager::Instance->ShowRewardedAd([&rewards] { ++rewards; });
    h.Step();
    EXPECT_EQ(Errors("Rewarded ad failed to open full screen content with error : Activity gone (code 1)"),
              1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdMobManagerTest, InterstitialLoadsOnceShowsAndReloadsWhenClosed) {
    Make();
    AdMobManager& manager = *AdMobManager::Instance;
    // Unlike the rewarded ad, an interstitial has to be requested explicitly the first time.
    manager.RequestAndLoadInterstitialAd();
    auto ad = ads->CompleteInterstitialLoad();
    h.Step();
    EXPECT_TRUE(AdMobManager::isInterstitialAdLoaded);
    EXPECT_TRUE(h.logs().Contains("Interstitial Ad Loaded"));
    manager.RequestAndLoadInterstitialAd();
    EXPECT_EQ(ads->openInterstitialLoads(), 0u) << "a loaded interstitial is not loaded again";

    manager.ShowInterstitialAd();
    // One call that leads to two log lines, the payment and the impression.
    ad->PayAndCount({4200, "EUR"});
    ad->Click();
    h.Step();
    ad->Close();
    h.Step();
    for (const char* line : {"Interstitial ad full screen content opened.",
                             "Interstitial ad recorded an impression.", "Interstitial ad paid 4200 EUR.",
                             "Interstitial ad was clicked.", "Interstitial ad full screen content closed."}) {
        EXPECT_EQ(h.logs().Count(line), 1) << line;
    }
    EXPECT_FALSE(AdMobManager::isInterstitialAdLoaded);
    // Closing asks for the replacement by itself; this load stays unanswered for the rest of the
    // test.
    EXPECT_EQ(ads->openInterstitialLoads(), 1u);
    EXPECT_TRUE(ad->isDestroyed()) << "the next load first destroys the closed interstitial";

    ad->FailNextShow({1, "late"});
    manager.ShowInterstitialAd();  // the spent ad cannot show: a new load is asked for instead
    // The load begun by the close is still open, and the show adds another: 1 + 1 = 2. Showing a
    // rewarded ad while one is loading behaves differently and starts no extra load.
    EXPECT_EQ(ads->openInterstitialLoads(), 2u);
}

TEST_F(AdMobManagerTest, BannerEventsAreLoggedAndShowMovesItToTheTop) {
    Make();
    // The reference stays good for the whole test, because hiding and showing act on this same
    // banner and do not create a new one.
    auto& banner = *ads->banners[0];
    banner.CompleteLoad();
    banner.Raise([](engine::BannerView& b) { b.onAdPaid.Invoke(engine::AdValue{1250, "USD"}); });
    banner.Raise([](engine::BannerView& b) { b.onAdImpressionRecorded.Invoke(); });
    banner.Raise([](engine::BannerView& b) { b.onAdClicked.Invoke(); });
    banner.Raise([](engine::BannerView& b) { b.onAdFullScreenContentOpened.Invoke(); });
    banner.Raise([](engine::BannerView& b) { b.onAdFullScreenContentClosed.Invoke(); });
    h.Step();
    for (const std::string& line :
         {"Banner view loaded an ad with response : scripted banner for " +
              std::string(AdMobManager::testBannerAdID),
          std::string("Banner view paid 1250 USD."), std::string("Banner view recorded an impression."),
          std::string("Banner view was clicked."), std::string("Banner view full screen content opened."),
          std::string("Banner view full screen content closed.")}) {
        EXPECT_EQ(h.logs().Count(line), 1) << line;
    }
    AdMobManager::Instance->HideBannerAd();
    EXPECT_FALSE(banner.visible);
    AdMobManager::Instance->ShowBannerAd();
    EXPECT_TRUE(banner.visible);
    // The banner was created at the bottom, so showing it again also changes its position.
    EXPECT_EQ(banner.position, engine::AdPosition::Top);
}

TEST_F(AdMobManagerTest, ADuplicateRemovesItselfAndTheFirstStaysThroughLoads) {
    AdMobManager& first = Make();
    EXPECT_EQ(AdMobManager::Instance.get(), &first);
    // The object is removed during the steps below, so nothing may be read through this reference
    // after them.
    auto& duplicate = h.scene().CreateGameObject("AdMobManager").AddComponent<AdMobManager>();
    h.Step(2);
    EXPECT_EQ(AdMobManager::Instance.get(), &first);
    EXPECT_EQ(h.scene().FindObjectsOfType<AdMobManager>().size(), 1u);
    (void)duplicate;
    EXPECT_EQ(ads->banners.size(), 1u) << "the duplicate never starts: no second banner";
    // The only request is the first manager's. A duplicate that had started before removing itself
    // would have made it 2.
    EXPECT_EQ(ads->rewardedUnitsRequested.size(), 1u);
    EXPECT_EQ(ads->initializeCount, 1) << "the service is started once, by the manager that stays";
}

}  // namespace
