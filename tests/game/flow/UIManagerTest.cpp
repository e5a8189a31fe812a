/*
 * Checks which panels show as the game changes state, with bare objects standing in for the real
 * panels. The manager's broadcasts reach UIManager, which shows one state panel at a time, while
 * the overlays answer to their own show and hide calls and to pause and resume.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/testing/SceneHarness.h"
#include "game/flow/GameManager.h"
#include "game/flow/UIManager.h"

namespace {

using engine::testing::SceneHarness;

struct Panels : ::testing::Test {
    SceneHarness h;
    UIManager* ui = nullptr;
    // The index is the numeric value of the GameState whose panel it is, so the assignments in
    // SetUp have to follow the order of the enum.
    std::array<engine::GameObject*, 7> states{};
    std::array<engine::GameObject*, 4> overlays{};

    void SetUp() override {
        engine::Scene& scene = h.scene();
        // Stays open until SetUp returns, by which time every panel is assigned, although
        // UIManager is added before the panels exist. The first test relies on this: it finds the
        // overlays hidden before any step.
        engine::Scene::BuildScope build(scene);
        scene.CreateGameObject("GameManager").AddComponent<GameManager>();
        ui = &scene.CreateGameObject("UIManager").AddComponent<UIManager>();
        for (auto*& p : states) p = &scene.CreateGameObject("state");
        for (auto*& p : overlays) p = &scene.CreateGameObject("overlay");
        ui->menuPanel = *states[0];
        ui->weaponSelectionPanel = *states[1];
        ui->gamePanel = *states[2];
        ui->gameoverPanel = *states[3];
        ui->stageCompletePanel = *states[4];
        ui->waveTransitionPanel = *states[5];
        ui->shopPanel = *states[6];
        ui->pausePanel = *overlays[0];
        ui->restartConfirmationPanel = *overlays[1];
        ui->characterSelectionPanel = *overlays[2];
        ui->settingsPanel = *overlays[3];
    }

    int ActiveStatePanels() const {
        int n = 0;
        for (auto* p : states) n += p->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(Panels, OverlaysStartHiddenAndStatePanelsKeepTheirLookUntilTheFirstBroadcast) {
    for (auto* p : overlays) EXPECT_FALSE(p->activeSelf());
    EXPECT_EQ(ActiveStatePanels(), 7);
    h.Step(1);  // the manager broadcasts MENU
    EXPECT_EQ(ActiveStatePanels(), 1);
    EXPECT_TRUE(states[0]->activeSelf());
}

TEST_F(Panels, EachStateShowsExactlyItsPanelAndLeavesOverlaysAlone) {
    h.Step(1);
    // Two overlays are opened and two left hidden, so a state change that hid or showed overlays
    // would be caught either way.
    ui->ShowSettings();
    ui->ShowCharacterSelection();
    for (int s = 0; s < 7; ++s) {
        // Each state is set twice in a row, because setting the current state again must not
        // switch its panel off.
        for (int repeat = 0; repeat < 2; ++repeat) {
            GameManager::instance->SetGameState(static_cast<GameState>(s));
            EXPECT_EQ(ActiveStatePanels(), 1);
            EXPECT_TRUE(states[static_cast<size_t>(s)]->activeSelf()) << "state " << s;
        }
        EXPECT_FALSE(overlays[0]->activeSelf());
        EXPECT_FALSE(overlays[1]->activeSelf());
        EXPECT_TRUE(overlays[2]->activeSelf());
        EXPECT_TRUE(overlays[3]->activeSelf());
    }
}

TEST_F(Panels, PauseOverSettingsThenResumeHidesOnlyThePausePanel) {
    h.Step(1);
    GameManager::instance->StartGame();
    ui->ShowSettings();
    GameManager::instance->PauseButtonCallback();
    EXPECT_TRUE(overlays[0]->activeSelf());
    EXPECT_TRUE(overlays[3]->activeSelf());
    GameManager::instance->ResumeButtonCallback();
    EXPECT_FALSE(overlays[0]->activeSelf());
    EXPECT_TRUE(overlays[3]->activeSelf());
    // Pausing is not a game state, so the game panel stays up beneath the overlays throughout.
    EXPECT_TRUE(states[2]->activeSelf());
    ui->HideSettings();
    ui->ShowRestartConfirmationPanel();
    EXPECT_TRUE(overlays[1]->activeSelf());
    ui->HideRestartConfirmationPanel();
    EXPECT_FALSE(overlays[1]->activeSelf());
}

}  // namespace
