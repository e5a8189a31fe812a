// The credits button of the settings opens the credits panel that the scene hands over, on
// top of the settings; a scene without one keeps a button that does nothing.
#include "game/menu/OverlayOnTop.h"
#include "game/menu/SettingsBuilder.h"

#include <gtest/gtest.h>

#include "engine/testing/SceneHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAutomation.h"
#include "game/flow/UIManager.h"
#include "game/menu/SettingsManager.h"
#include "game/widgets/MainSceneContext.h"

namespace {

struct Credits : ::testing::Test {
    engine::testing::SceneHarness h;
    engine::GameObject* credits = nullptr;

    // The settings of a small scene, with or without a credits panel (hidden, under the canvas).
    void Build(bool withCredits) {
        engine::Scene::BuildScope build(h.scene());
        MainSceneContext c{h.scene(), UiFactory(h.scene())};
        auto& canvas = h.scene().CreateGameObjectWith<engine::RectTransform>("Canvas");
        canvas.AddComponent<engine::Canvas>();
        c.canvas = canvas.GetComponent<engine::RectTransform>();
        c.uiManager = &h.scene().CreateGameObject("UIManager").AddComponent<UIManager>();
        c.settings = &h.scene().CreateGameObject("SettingsManager").AddComponent<SettingsManager>();
        if (withCredits) {
            credits = &c.ui.Fill("CreditsPanel", *c.canvas).gameObject();
            credits->AddComponent<OverlayOnTop>();
            c.creditsPanel = credits;
            credits->SetActive(false);
        }
        SettingsBuilder::Build(c);
    }
    engine::Button& CreditsButton() {
        h.scene().FindObjectOfType<UIManager>()->ShowSettings();
        return *engine::UiAutomation::FindActiveButton(h.scene(), "CreditsButton");
    }
};

TEST_F(Credits, TheButtonShowsTheCreditsAboveTheSettings) {
    Build(true);
    h.Step(1);
    CreditsButton().Press();
    EXPECT_TRUE(credits->activeSelf());
    const engine::Transform& canvas = *credits->transform().parent();
    EXPECT_EQ(credits->transform().GetSiblingIndex(), canvas.childCount() - 1)
        << "drawn over the settings panel";
    EXPECT_TRUE(engine::UiAutomation::FindActiveObject(h.scene(), "SettingsPanel"))
        << "the settings stay below";
}

TEST_F(Credits, WithoutCreditsTheButtonHasNoListenerAndNothingIsLogged) {
    Build(false);
    h.Step(1);
    engine::Button& button = CreditsButton();
    EXPECT_EQ(button.onClick.authoredListenerCount(), 0);
    button.Press();
    EXPECT_EQ(h.logs().lines().size(), 0u);
}

}  // namespace
