/*
 * Keeps one manager alive across scenes and runs the load, show, close and reload cycle of three
 * kinds of ad. Awake settles which manager stays, then Start picks the unit ids and requests a
 * banner and a rewarded ad; an interstitial is loaded only when asked for. For the two full-screen
 * kinds a static flag guards against loading over a ready ad: the loaded handler sets it, and the
 * closed handler clears it and requests the next one. Without an ads service the requests return
 * quietly.
 */
#include "game/ads/AdMobManager.h"

#include <sstream>

#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/ads/AdsSystem.h"
#include "game/flow/SplashSceneManager.h"
#include "game/utilities/Singleton.h"

using engine::Log;

namespace {

// "Banner view paid {0} {1}." with the value in micro-units and its currency code.
std::string PaidLine(const std::string& who, const engine::AdValue& value) {
    // The amount stays in micro-units: 1500000 with USD reads "Banner view paid 1500000 USD."
    return who + " paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".";
}

// An amount as the log shows it: whole numbers without a fraction ("1", "2.5").
std::string FormatAmount(double amount) {
    std::ostringstream out;
    // Default stream formatting drops trailing zeros and keeps six significant digits, so 1.0
    // gives 1 and 1.2345678 gives 1.23457.
    out << amount;
    return out.str();
}

// A handler that calls fn on the manager while it lives.
template <class Fn>
auto OnManager(AdMobManager* manager, Fn fn) {
    // The service may answer after the manager has been destroyed; handlers that touch its members
    // go through here so that such a late call does nothing.
    return engine::IfAlive(manager, std::move(fn));
}

}  // namespace

bool AdMobManager::HasPrivacyConsent() {
    // Only the key's presence is tested; its stored value is not read.
    return engine::PlayerPrefs::HasKey(SplashSceneManager::PrivacyPolicy);
}

void AdMobManager::Awake() {
    // The claim comes first so that a duplicate is neither carried across scenes nor starts the
    // service.
    if (!singleton::Claim(Instance, *this)) return;
    scene().DontDestroyOnLoad(gameObject());
    if (HasPrivacyConsent()) InitializeAds();
}

void AdMobManager::Start() {
    // A duplicate on its way out loads nothing: the ads are the staying manager's.
    if (Instance.get() != this) return;
    // The ids must be chosen before the two requests, which pass them on when they create the view
    // or load the ad.
    CheckForTestAds();
    RequestBannerAd();
    RequestAndLoadRewardedAd();
}

void AdMobManager::OnDestroy() {
    singleton::Release(Instance, *this);
    // The ads are null when Start returned early or nothing has loaded, hence the checks.
    if (bannerView_) bannerView_->Destroy();
    if (interstitialAd_) interstitialAd_->Destroy();
    if (rewardedAd_) rewardedAd_->Destroy();
}

engine::AdsService* AdMobManager::Service() const {
    // Looked up on each call rather than kept, so a service installed later is picked up; null
    // means the run has none.
    engine::AdsSystem* ads = engine::AdsSystem::Current();
    return ads ? ads->service() : nullptr;
}

void AdMobManager::InitializeAds() {
    // Every callback of the service is delivered on the main thread from the first load on;
    // the service answers in the frame loop, never on a thread of its own.
    if (engine::AdsService* service = Service()) service->Initialize([] {});
}

void AdMobManager::CheckForTestAds() {
    // Test ads win over the platform. Every platform other than IPhonePlayer, desktop included,
    // takes the Android units.
    if (isTestAds) {
        myBannerAdID_ = testBannerAdID;
        myInterstitialAdID_ = testInterstitialAdID;
        myRewardedAdID_ = testRewardedAdID;
    } else if (platform == engine::RuntimePlatform::IPhonePlayer) {
        myBannerAdID_ = iosBannerAdID;
        myInterstitialAdID_ = iosInterstitialAdID;
        myRewardedAdID_ = iosRewardedAdID;
    } else {
        myBannerAdID_ = androidBannerAdID;
        myInterstitialAdID_ = androidInterstitialAdID;
        myRewardedAdID_ = androidRewardedAdID;
    }
}

// --- Banner ---

void AdMobManager::RequestBannerAd() {
    // The view is made on the first request and then reused, so a repeated request loads into the
    // same view.
    if (!bannerView_) CreateBannerView();
    if (!bannerView_) return;  // no ads service in this run
    Log::Info("Loading banner ad.");
    bannerView_->LoadAd(engine::AdRequest{});
}

void AdMobManager::CreateBannerView() {
    Log::Info("Creating banner view.");
    if (bannerView_) DestroyBannerAd(bannerView_);
    engine::AdsService* service = Service();
    if (!service) return;
    bannerView_ =
        service->CreateBannerView(myBannerAdID_, engine::AdSize::Banner(), engine::AdPosition::Bottom);
    // Must follow the assignment, since ListenToAdEvents dereferences bannerView_. It also comes
    // before RequestBannerAd calls LoadAd, so the events of the first load are logged.
    ListenToAdEvents();
    Log::Info("Banner view created.");
}

void AdMobManager::ShowBannerAd() {
    if (!bannerView_) return;
    bannerView_->Show();
    bannerView_->SetPosition(engine::AdPosition::Top);
}

void AdMobManager::HideBannerAd() {
    if (bannerView_) bannerView_->Hide();
}

void AdMobManager::DestroyBannerAd(const std::shared_ptr<engine::BannerView>& passedBannerView) {
    if (passedBannerView) passedBannerView->Destroy();
}

void AdMobManager::ListenToAdEvents() {
    engine::BannerView& banner = *bannerView_;
    // The handler is stored in the banner's own event, so a shared_ptr captured there would make
    // the banner keep itself alive; the weak_ptr avoids that cycle.
    std::weak_ptr<engine::BannerView> view = bannerView_;
    bannerConnections_.clear();
    bannerConnections_.push_back(banner.onBannerAdLoaded.Connect([view] {
        if (auto live = view.lock())
            Log::Info("Banner view loaded an ad with response : " + live->GetResponseInfo());
    }));
    bannerConnections_.push_back(banner.onBannerAdLoadFailed.Connect([](const engine::AdError& error) {
        Log::Error("Banner view failed to load an ad with error : " + error.description());
    }));
    bannerConnections_.push_back(banner.onAdPaid.Connect(
        [](const engine::AdValue& value) { Log::Info(PaidLine("Banner view", value)); }));
    bannerConnections_.push_back(
        banner.onAdImpressionRecorded.Connect([] { Log::Info("Banner view recorded an impression."); }));
    bannerConnections_.push_back(banner.onAdClicked.Connect([] { Log::Info("Banner view was clicked."); }));
    bannerConnections_.push_back(banner.onAdFullScreenContentOpened.Connect(
        [] { Log::Info("Banner view full screen content opened."); }));
    bannerConnections_.push_back(banner.onAdFullScreenContentClosed.Connect(
        [] { Log::Info("Banner view full screen content closed."); }));
}

// --- Interstitial ---

void AdMobManager::RequestAndLoadInterstitialAd() {
    if (isInterstitialAdLoaded) return;
    engine::AdsService* service = Service();
    if (!service) return;
    DestroyInterstitialAd();
    Log::Info("Loading interstitial ad.");
    service->LoadInterstitialAd(myInterstitialAdID_, engine::AdRequest{},
                                OnManager(this, &AdMobManager::InterstitialLoaded));
}

void AdMobManager::InterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad,
                                      const std::optional<engine::AdError>& error) {
    // A failed load leaves the flag untouched and schedules no retry; a later ShowInterstitialAd
    // that finds nothing to show asks again.
    if (error) {
        Log::Error("Interstitial ad failed to load an ad with error : " + error->description());
        return;
    }
    if (!ad) {
        Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    Log::Info("Interstitial Ad Loaded");
    isInterstitialAdLoaded = true;
    Log::Info("Interstitial ad loaded with response : " + ad->GetResponseInfo());
    // The response text is read before this line because the move leaves ad empty; from here on
    // interstitialAd_ is the one to use.
    interstitialAd_ = std::move(ad);
    RegisterInterEventHandlers(interstitialAd_);
}

void AdMobManager::ShowInterstitialAd() {
    if (interstitialAd_ && interstitialAd_->CanShowAd()) {
        interstitialAd_->Show();
        return;
    }
    // An ad may be loaded and yet not be showable. Clearing the flag lets the request below
    // through; nothing is shown by this call, and the new ad waits for a later one.
    isInterstitialAdLoaded = false;
    RequestAndLoadInterstitialAd();
}

void AdMobManager::DestroyInterstitialAd() {
    // The pointer is kept, so interstitialAd_ refers to the destroyed ad until InterstitialLoaded
    // stores the next.
    if (interstitialAd_) interstitialAd_->Destroy();
}

void AdMobManager::RegisterInterEventHandlers(const std::shared_ptr<engine::InterstitialAd>& ad) {
    // Drops the connections of the previous ad, so the list holds those of the current one alone.
    interstitialConnections_.clear();
    auto& c = interstitialConnections_;
    c.push_back(ad->onAdPaid.Connect(
        [](const engine::AdValue& value) { Log::Info(PaidLine("Interstitial ad", value)); }));
    c.push_back(
        ad->onAdImpressionRecorded.Connect([] { Log::Info("Interstitial ad recorded an impression."); }));
    c.push_back(ad->onAdClicked.Connect([] { Log::Info("Interstitial ad was clicked."); }));
    c.push_back(ad->onAdFullScreenContentOpened.Connect(
        [] { Log::Info("Interstitial ad full screen content opened."); }));
    // This handler changes the manager's state, so it is bound through OnManager; the others here
    // only log and need no manager.
    c.push_back(ad->onAdFullScreenContentClosed.Connect(OnManager(this, &AdMobManager::InterstitialClosed)));
    c.push_back(ad->onAdFullScreenContentFailed.Connect([](const engine::AdError& error) {
        Log::Error("Interstitial ad failed to open full screen content with error : " + error.description());
    }));
}

void AdMobManager::InterstitialClosed() {
    // Cleared before the request, which returns at once while the flag is set.
    isInterstitialAdLoaded = false;
    Log::Info("Interstitial ad full screen content closed.");
    RequestAndLoadInterstitialAd();
}

// --- Rewarded ---

void AdMobManager::RequestAndLoadRewardedAd() {
    if (isRewardedAdLoaded) return;
    engine::AdsService* service = Service();
    if (!service) return;
    Log::Info("Loading rewarded ad.");
    // The ad shown last is not destroyed here: its close handler may still be running.
    service->LoadRewardedAd(myRewardedAdID_, engine::AdRequest{},
                            OnManager(this, &AdMobManager::RewardedLoaded));
}

void AdMobManager::RewardedLoaded(std::shared_ptr<engine::RewardedAd> ad,
                                  const std::optional<engine::AdError>& error) {
    if (error) {
        Log::Error("Rewarded ad failed to load an ad with error : " + error->description());
        return;
    }
    if (!ad) {
        Log::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    Log::Info("Rewarded Ad Loaded");
    isRewardedAdLoaded = true;
    Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
    // Only here does the manager let go of the previous ad, once its successor has arrived; a
    // failed load keeps the old one.
    rewardedAd_ = std::move(ad);
    RegisterEventHandlers(rewardedAd_);
}

void AdMobManager::ShowRewardedAd(std::function<void()> rewardAction) {
    // With nothing to show, rewardAction is dropped without being called. Unlike
    // ShowInterstitialAd this requests no new ad; it clears the flag so that a later
    // RequestAndLoadRewardedAd is not turned away.
    if (!rewardedAd_ || !rewardedAd_->CanShowAd()) {
        isRewardedAdLoaded = false;
        return;
    }
    // The reward pays once, whatever the service does.
    auto paid = std::make_shared<bool>(false);
    // The flag is held through a shared_ptr because a std::function can be copied: the copies then
    // see the same flag, where a captured bool would be separate in each.
    rewardedAd_->Show([rewardAction = std::move(rewardAction), paid](const engine::Reward& reward) {
        // The flag is set before rewardAction runs, so a second report arriving during the action
        // is ignored too.
        if (*paid) return;
        *paid = true;
        Log::Info("Rewarded ad rewarded the user. Type: " + reward.type +
                  ", amount: " + FormatAmount(reward.amount) + ".");
        // An empty action is allowed; the reward is then only logged.
        if (rewardAction) rewardAction();
    });
}

void AdMobManager::RegisterEventHandlers(const std::shared_ptr<engine::RewardedAd>& ad) {
    rewardedConnections_.clear();
    auto& c = rewardedConnections_;
    c.push_back(ad->onAdPaid.Connect(
        [](const engine::AdValue& value) { Log::Info(PaidLine("Rewarded ad", value)); }));
    c.push_back(ad->onAdImpressionRecorded.Connect([] { Log::Info("Rewarded ad recorded an impression."); }));
    c.push_back(ad->onAdClicked.Connect([] { Log::Info("Rewarded ad was clicked."); }));
    c.push_back(ad->onAdFullScreenContentOpened.Connect(
        [] { Log::Info("Rewarded ad full screen content opened."); }));
    c.push_back(ad->onAdFullScreenContentClosed.Connect(OnManager(this, &AdMobManager::RewardedClosed)));
    c.push_back(ad->onAdFullScreenContentFailed.Connect([](const engine::AdError& error) {
        Log::Error("Rewarded ad failed to open full screen content with error : " + error.description());
    }));
}

void AdMobManager::RewardedClosed() {
    // Same order as in InterstitialClosed: with the flag still true the request would return and
    // no next ad would load.
    isRewardedAdLoaded = false;
    Log::Info("Rewarded ad full screen content closed.");
    RequestAndLoadRewardedAd();
}
