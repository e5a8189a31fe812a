/*
 * Checks the order in which the main scene creates its first objects, and that its menu survives
 * the loss of a manager. The shared fixture loads the real scene afresh and lets it settle for two
 * frames. The button tests then destroy one manager, click the button that relied on it, and look
 * at the panels and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiAutomation.h"
#include "game/drops/CurrencyManager.h"
#include "game/persistence/Vostrel.h"
#include "game/scenes/MainScene.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

using engine::LogLevel;
using engine::UiAutomation;

// The real main scene, on its menu.
struct MainSceneLifetime : ::testing::Test {
    engine::testing::SceneHarness h;
    engine::testing::UiDriver driver{h.engine()};

    void SetUp() override {
        // Input state is static and would otherwise carry over from the previous test.
        engine::Input::Reset();
        ASSERT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
    }
    // Looks among active objects, so a panel that exists but is hidden counts as not shown.
    bool Shown(const char* name) { return UiAutomation::FindActiveObject(h.scene(), name) != nullptr; }
    int Problems() {
        return h.logs().CountAtLevel(LogLevel::Error) + h.logs().CountAtLevel(LogLevel::Warning);
    }
};

TEST_F(MainSceneLifetime, TheSaveStoreAndTheWalletAreMadeFirstAndOnce) {
    const auto& roots = h.scene().rootTransforms();
    // Guards the two index accesses below.
    ASSERT_GE(roots.size(), 2u);
    EXPECT_EQ(roots[0]->gameObject().name(), "Vostrel");
    EXPECT_EQ(roots[1]->gameObject().name(), "CurrencyManager");
    EXPECT_EQ(h.scene().FindObjectsOfType<Vostrel>(true).size(), 1u);
    EXPECT_EQ(h.scene().FindObjectsOfType<CurrencyManager>(true).size(), 1u);
}

// A menu button whose manager was destroyed is tapped: nothing happens, nothing breaks (the
// sanitizer build catches any touch of the destroyed manager).
struct DeadTarget : MainSceneLifetime, ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(DeadTarget, AButtonOfADestroyedManagerDoesNothing) {
    const auto [button, manager] = GetParam();
    engine::GameObject* target = UiAutomation::FindActiveObject(h.scene(), manager);
    ASSERT_NE(target, nullptr);
    // Destroyed at once, so the manager is already gone when the click arrives.
    h.scene().DestroyImmediate(*target);
    h.Step();

    ASSERT_TRUE(driver.ClickButton(button));
    h.Step(2);
    EXPECT_TRUE(Shown("MenuPanel"));
    for (const char* panel : {"WeaponSelectionPanel", "CharacterSelectionPanel", "SettingsPanel"}) {
        EXPECT_FALSE(Shown(panel)) << panel;
    }
    EXPECT_EQ(Problems(), 0);
}

// The button name becomes the test name, so each row needs a different button; managers may
// repeat.
INSTANTIATE_TEST_SUITE_P(MenuButtons, DeadTarget,
                         ::testing::Values(std::pair{"PlayButton", "GameManager"},
                                           std::pair{"CharactersButton", "UIManager"},
                                           std::pair{"SettingsButton", "UIManager"}),
                         [](const auto& param) { return std::string(param.param.first); });

}  // namespace
