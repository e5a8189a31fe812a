// The splash scene as the game starts it: the consent screen on a first start, the loading
// screen with its texts and bar, and the main scene four seconds later.
#include "game/scenes/SplashScene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/flow/ExternalLinks.h"
#include "game/flow/SplashSceneManager.h"
#include "game/scenes/MainScene.h"

namespace {

using engine::UiAutomation;

constexpr float kDt = 1.f / 60.f;
// A change seen in the frame its wait ends, give or take a frame of rounding.
constexpr float kFrameSlack = 1.5f * kDt;

struct Shown {
    float at;  // seconds after the splash's first frame
    std::string text;
};

// One start of the game, in a fresh engine and save folder.
struct SplashRun {
    engine::testing::SceneHarness h;
    engine::testing::UiDriver driver{h.engine()};

    // The main scene is the real one, or a stand-in that only marks its arrival.
    explicit SplashRun(bool realMainScene) {
        engine::Input::Reset();
        engine::Canvas::SetScreenSize(1280, 720);
        engine::Application::SetRecordOpenedURLs(true);
        engine::Application::ClearOpenedURLs();
        engine::Application::SetTargetFrameRate(-1);
        auto& scenes = h.engine().sceneManager();
        scenes.Register(SplashScene::kBuildIndex, SplashScene::kName, SplashScene::Build);
        if (realMainScene) {
            scenes.Register(MainScene::kBuildIndex, MainScene::kName, MainScene::Build);
        } else {
            scenes.Register(MainScene::kBuildIndex, MainScene::kName,
                            [](engine::Scene& s) { s.CreateGameObject("MainSceneMarker"); });
        }
    }
    void StartSplash(std::optional<std::vector<std::string>> texts = std::nullopt) {
        ASSERT_TRUE(h.engine().sceneManager().LoadSceneImmediately(SplashScene::kBuildIndex));
        if (texts) manager().loadingTexts = *texts;
    }
    SplashSceneManager& manager() { return *h.scene().FindObjectOfType<SplashSceneManager>(); }
    bool InSplash() { return h.engine().scene().name() == SplashScene::kName; }
    bool Visible(const char* name) { return UiAutomation::FindActiveObject(h.scene(), name) != nullptr; }

    // Runs frames until the main scene takes over (or the limit), noting each loading text as
    // it first shows in a frame that is drawn. Returns the seconds the splash lasted.
    float RunSplash(std::vector<Shown>& shown, float limit = 6.f) {
        const auto& label = *manager().loadingDisplayText;
        std::string last = label.text;
        for (int frame = 0; frame * kDt < limit; ++frame) {
            h.Step(1, kDt);
            if (!InSplash()) return static_cast<float>(frame) * kDt;
            if (label.text != last) shown.push_back({static_cast<float>(frame) * kDt, label.text});
            last = label.text;
        }
        return limit;
    }
};

std::vector<std::string> Texts(int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back("Loading " + std::to_string(i + 1));
    return texts;
}

TEST(Splash, LoadingTextsChangeEveryHalfSecondAndAtMostEightAppearBeforeTheMainScene) {
    struct Case {
        int texts;
        int appear;
    };
    for (const Case c : {Case{3, 3}, Case{12, 8}, Case{1, 1}}) {
        SCOPED_TRACE(std::to_string(c.texts) + " texts");
        SplashRun r(false);
        engine::PlayerPrefs::SetInt(SplashSceneManager::PrivacyPolicy, 1);
        r.StartSplash(Texts(c.texts));
        std::vector<Shown> shown;
        EXPECT_NEAR(r.RunSplash(shown), 4.f, kFrameSlack) << "the main scene follows four seconds later";
        ASSERT_EQ(static_cast<int>(shown.size()), c.appear);
        for (int i = 0; i < c.appear; ++i) {
            EXPECT_EQ(shown[i].text, "Loading " + std::to_string(i + 1));
            EXPECT_NEAR(shown[i].at, 0.5f * static_cast<float>(i), kFrameSlack) << shown[i].text;
        }
        EXPECT_TRUE(UiAutomation::FindActiveObject(r.h.scene(), "MainSceneMarker"));
    }
}

TEST(Splash, WithoutLoadingTextsTheLabelKeepsItsTextAndTheBarStillFillsAndLoads) {
    SplashRun r(false);
    engine::PlayerPrefs::SetInt(SplashSceneManager::PrivacyPolicy, 1);
    r.StartSplash(std::vector<std::string>{});
    r.manager().loadingDisplayText->text = "authored";
    const engine::Image& bar = *r.manager().loadingBarFillImage;
    EXPECT_EQ(bar.fillAmount, 0.f);
    r.h.StepSeconds(2.f, kDt);
    EXPECT_NEAR(bar.fillAmount, 0.5f, 0.03f) << "the bar fills evenly over the four seconds";
    EXPECT_EQ(r.manager().loadingDisplayText->text, "authored");
    std::vector<Shown> shown;
    EXPECT_NEAR(r.RunSplash(shown) + 2.f, 4.f, kFrameSlack);
    EXPECT_TRUE(shown.empty());
}

// Only the presence of the key counts: any stored value skips the question.
TEST(Splash, AnyStoredConsentValueSkipsTheConsentScreen) {
    for (const int stored : {1, 0, 7, -1}) {
        SCOPED_TRACE("PrivacyPolicy = " + std::to_string(stored));
        SplashRun r(false);
        engine::PlayerPrefs::SetInt(SplashSceneManager::PrivacyPolicy, stored);
        r.StartSplash();
        r.h.Step(1, kDt);
        EXPECT_TRUE(r.Visible("LoadingPanel"));
        EXPECT_FALSE(r.Visible("PrivacyPanel"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(SplashSceneManager::PrivacyPolicy), stored) << "left as it is";
        std::vector<Shown> shown;
        EXPECT_NEAR(r.RunSplash(shown), 4.f - kDt, kFrameSlack);
    }
}

TEST(Splash, AFirstStartAsksForConsentThenLoadsTheMenu) {
    SplashRun r(true);
    r.StartSplash();
    r.h.Step(1, kDt);
    EXPECT_EQ(engine::Application::targetFrameRate(), SplashSceneManager::kTargetFrameRate);
    EXPECT_TRUE(r.Visible("PrivacyPanel"));
    EXPECT_FALSE(r.Visible("LoadingPanel"));

    ASSERT_TRUE(r.driver.ClickButton("PrivacyPolicyButton"));
    EXPECT_EQ(engine::Application::OpenedURLs(), std::vector<std::string>{ExternalLinks::PrivacyPolicyUrl()});
    EXPECT_TRUE(r.Visible("PrivacyPanel")) << "the consent screen stays";
    r.h.StepSeconds(10.f, kDt);
    EXPECT_TRUE(r.InSplash()) << "no loading without consent";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SplashSceneManager::PrivacyPolicy));

    ASSERT_TRUE(r.driver.ClickButton("AcceptPolicyButton"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SplashSceneManager::PrivacyPolicy), 1);
    EXPECT_FALSE(r.Visible("PrivacyPanel"));
    EXPECT_TRUE(r.Visible("LoadingPanel"));
    r.h.StepSeconds(3.8f, kDt);
    EXPECT_TRUE(r.InSplash());
    r.h.StepSeconds(0.3f, kDt);
    ASSERT_FALSE(r.InSplash());
    r.h.Step(1, kDt);
    EXPECT_TRUE(r.Visible("MenuPanel"));
    EXPECT_EQ(r.h.logs().Count("Game state: MENU"), 1);
}

}  // namespace
