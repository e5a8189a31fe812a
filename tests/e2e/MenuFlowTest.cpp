/*
 * Clicks through the main scene's panels and checks which are shown, what the time scale is and
 * which game states were logged. The fixture loads the scene and lets it run two frames, then
 * every step goes through named buttons, except where a test sets a game state directly to skip
 * playing a wave. Restarting replaces the scene, so panels are looked up again through the UI
 * manager for each check. The log lasts across that reload, which lets a test count how often a
 * state was entered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAutomation.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"
#include "game/scenes/MainScene.h"
#include "game/widgets/UiTheme.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

using engine::testing::SceneHarness;
using engine::testing::UiDriver;

// The real main scene, driven by clicks on its buttons the way a player taps them.
struct MenuFlow : ::testing::Test {
    SceneHarness h;
    UiDriver driver{h.engine()};

    void SetUp() override {
        ASSERT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
    }

    void Click(const std::string& name) {
        ASSERT_TRUE(driver.ClickButton(name)) << "no active button " << name;
    }

    // An unset reference counts as not shown. Only the panel's own active flag is read, not that
    // of its parents.
    bool Shown(const engine::Ref<engine::GameObject>& panel) const { return panel && panel->activeSelf(); }
    // Looked up on every call because a reload replaces the manager, so a reference kept across
    // one would dangle. The scene must contain one, since the result is dereferenced unchecked.
    UIManager& ui() { return *h.scene().FindObjectOfType<UIManager>(); }
};

TEST_F(MenuFlow, PlayThenACardThenStartReachesTheGameAndPauseResumes) {
    EXPECT_TRUE(Shown(ui().menuPanel));
    Click("PlayButton");
    EXPECT_TRUE(Shown(ui().weaponSelectionPanel));
    h.Step(1);
    const engine::Button* start = engine::UiAutomation::FindActiveButton(h.scene(), "StartButton");
    ASSERT_NE(start, nullptr);
    const auto* startImage = start->GetComponent<engine::Image>();
    const engine::Color grey = startImage->drawColor();
    // Grey has nearly equal channels, so the gap between the largest and smallest is measured:
    // 0.6, 0.6, 0.55 gives 0.05 and passes, while 1.0, 0.4, 0.7 gives 0.6 and fails.
    EXPECT_LT(std::max({grey.r, grey.g, grey.b}) - std::min({grey.r, grey.g, grey.b}), 0.1f)
        << "Start is grey until a card is chosen";
    // This click has to succeed although no run may start: the button is active, and only the
    // panel and the log tell that the press had no effect.
    Click("StartButton");
    h.Step(1);
    EXPECT_TRUE(Shown(ui().weaponSelectionPanel)) << "no run without a weapon";
    EXPECT_EQ(h.logs().Count("Game state: GAME"), 0);

    Click("WeaponCard3");
    h.Step(1);
    // The image pointer from before is still valid here, as the scene has not been reloaded; only
    // its colour is read anew.
    EXPECT_EQ(startImage->drawColor(), UiTheme::primary) << "Start turns pink once a card is chosen";
    Click("StartButton");
    EXPECT_TRUE(Shown(ui().gamePanel));
    EXPECT_EQ(h.logs().Count("Game state: GAME"), 1);

    Click("PauseButton");
    EXPECT_TRUE(Shown(ui().pausePanel));
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    Click("ResumeButton");
    EXPECT_FALSE(Shown(ui().pausePanel));
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(MenuFlow, RestartAsksFirstAndReloadsIntoTheMenu) {
    Click("PlayButton");
    Click("WeaponCard1");
    Click("StartButton");
    Click("PauseButton");
    Click("RestartButton");
    EXPECT_TRUE(Shown(ui().restartConfirmationPanel));
    // Cancelling has to lead back to the pause panel, because the second press on Restart is made
    // from there.
    Click("CancelRestartButton");
    EXPECT_FALSE(Shown(ui().restartConfirmationPanel));
    EXPECT_TRUE(Shown(ui().pausePanel));
    Click("RestartButton");
    Click("ConfirmRestartButton");
    h.Step(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(Shown(ui().menuPanel));
    EXPECT_FALSE(Shown(ui().pausePanel));
    // One entry comes from the first load and one from the reload, which tells a real restart from
    // merely showing the menu panel again.
    EXPECT_EQ(h.logs().Count("Game state: MENU"), 2);
}

TEST_F(MenuFlow, OverlaysOpenAndCloseOverTheMenu) {
    Click("SettingsButton");
    EXPECT_TRUE(Shown(ui().settingsPanel));
    // Calls the driver directly, without asserting its result: the tap is meant to miss Play, and
    // the panels show whether it did.
    driver.ClickButton("PlayButton");
    EXPECT_TRUE(Shown(ui().menuPanel)) << "the settings overlay takes the tap";
    EXPECT_FALSE(Shown(ui().weaponSelectionPanel));
    Click("CloseSettingsButton");
    Click("CharactersButton");
    EXPECT_TRUE(Shown(ui().characterSelectionPanel));
    Click("CloseCharactersButton");
    EXPECT_FALSE(Shown(ui().characterSelectionPanel));
    EXPECT_TRUE(Shown(ui().menuPanel));
}

TEST_F(MenuFlow, ShopLeadsToTheNextWaveAndGameOverBackToTheMenu) {
    Click("PlayButton");
    Click("StartButton");
    // Enters the shop directly, so the test does not depend on surviving a wave.
    GameManager::instance->StartShop();
    Click("NextWaveButton");
    EXPECT_TRUE(Shown(ui().gamePanel));
    GameManager::instance->SetGameState(GameState::GAMEOVER);
    Click("GameOverMenuButton");
    h.Step(2);
    EXPECT_TRUE(Shown(ui().menuPanel));
}

}  // namespace
