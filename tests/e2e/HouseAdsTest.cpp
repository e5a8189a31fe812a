/*
 * Shows banner and rewarded ads in the real main scene and checks what they log, pay and open.
 * Setup clears the load flags and recorded pages, loads the scene and waits until ads are ready,
 * so each test body can show one at once. Rewarded tests go through a helper whose callback counts
 * payments; from there the clock, the close button or a tap decides the outcome. The load flags,
 * the recorded pages and the time scale are static state that outlives a test, so the fixture
 * resets them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/ads/AdsSystem.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAutomation.h"
#include "game/ads/AdMobManager.h"
#include "game/scenes/MainScene.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

using engine::testing::SceneHarness;
using engine::testing::UiDriver;

// The real main scene with the local house-ad network from content/Ads/Ads.json (ads load
// after 0.5 s, a rewarded ad pays after 5 s of watching).
struct HouseAds : ::testing::Test {
    // Must stay above the driver: members are initialised in declaration order, and the driver
    // needs the harness's engine.
    SceneHarness h;
    UiDriver driver{h.engine()};
    int rewards = 0;

    void SetUp() override {
        // The flags are static, so a true left by an earlier test would let ShowRewarded pass its
        // first check before this scene has loaded an ad.
        AdMobManager::isRewardedAdLoaded = false;
        AdMobManager::isInterstitialAdLoaded = false;
        engine::Application::SetRecordOpenedURLs(true);
        engine::Application::ClearOpenedURLs();
        ASSERT_TRUE(MainSceneStart::Load(h));
        // One second is longer than the 0.5 s load delay, so the first ads are ready when a test
        // body starts.
        h.StepSeconds(1.f);
    }
    // One test sets the global time scale to 0; left that way, it would carry over into the next
    // test.
    void TearDown() override { engine::Time::SetTimeScale(1.f); }

    bool Active(const std::string& button) {
        return engine::UiAutomation::FindActiveButton(h.scene(), button) != nullptr;
    }
    void ShowRewarded() {
        ASSERT_TRUE(AdMobManager::isRewardedAdLoaded);
        // The callback adds to a counter rather than setting a flag, so a second payment would
        // show up as 2.
        AdMobManager::Instance->ShowRewardedAd([this] { ++rewards; });
        h.Step(2);
        ASSERT_TRUE(Active("AdCloseButton"));
    }
};

TEST_F(HouseAds, TheBannerShowsAtTheBottomOnceLoaded) {
    EXPECT_TRUE(Active("AdBannerButton"));
    EXPECT_EQ(h.logs().Count("Banner view paid 1250 USD."), 1);
    driver.ClickButton("AdBannerButton");
    h.Step(2);
    EXPECT_EQ(h.logs().Count("Banner view was clicked."), 1);
    ASSERT_EQ(engine::Application::OpenedURLs().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the address free.
    EXPECT_EQ(engine::Application::OpenedURLs()[0].rfind("https://candyhorde.example/", 0), 0u);
}

TEST_F(HouseAds, WatchingToTheEndWhilePausedPaysOnceAndLoadsTheNextAd) {
    // The countdown runs in unscaled time: a paused game still finishes the ad.
    engine::Time::SetTimeScale(0.f);
    ShowRewarded();
    // 4.5 s plus the helper's two frames stays short of the 5 s countdown; the next 0.7 s brings
    // it to about 5.2 s, just past the end.
    h.StepSeconds(4.5f);
    EXPECT_EQ(rewards, 0) << "not before the countdown ends";
    h.StepSeconds(0.7f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(h.logs().Count("Rewarded ad rewarded the user. Type: Reroll, amount: 1."), 1);
    ASSERT_TRUE(driver.ClickButton("AdCloseButton"));
    h.Step(2);
    EXPECT_FALSE(Active("AdCloseButton"));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(h.logs().Count("Rewarded ad full screen content closed."), 1);
    h.StepSeconds(1.f);
    EXPECT_TRUE(AdMobManager::isRewardedAdLoaded) << "the next rewarded ad is there soon after";
}

TEST_F(HouseAds, ClosingBeforeTheCountdownEndsGivesNothing) {
    ShowRewarded();
    h.StepSeconds(2.f);
    ASSERT_TRUE(driver.ClickButton("AdCloseButton"));
    // 2 s watched plus these 6 s makes 8 s, so a countdown that kept running after the close would
    // have paid by now.
    h.StepSeconds(6.f);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(h.logs().CountContaining("Rewarded ad rewarded the user."), 0);
}

TEST_F(HouseAds, TheAdCoversTheGameSoATapReachesOnlyTheAd) {
    ShowRewarded();
    // The scene has already logged states by this point, so the check compares with this count
    // instead of expecting zero.
    const int states = h.logs().CountContaining("Game state:");
    // A tap where Play sits lands on the ad above it, which opens its page.
    driver.ClickButton("PlayButton");
    h.Step(2);
    EXPECT_EQ(h.logs().CountContaining("Game state:"), states)
        << "the menu beneath cannot be tapped through the ad";
    EXPECT_EQ(h.logs().Count("Rewarded ad was clicked."), 1);
    ASSERT_EQ(engine::Application::OpenedURLs().size(), 1u);
    EXPECT_EQ(engine::Application::OpenedURLs()[0].rfind("https://candyhorde.example/", 0), 0u);
}

}  // namespace
