#include <gtest/gtest.h>

#include "engine/testing/SceneHarness.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/waves/RunSummary.h"
#include "game/waves/WaveManager.h"

namespace {

TEST(RunSummary, EndScreensSayHowFarTheRunGot) {
    engine::testing::SceneHarness h;
    engine::Scene& scene = h.scene();
    auto& waves = scene.CreateGameObject("WaveManager").AddComponent<WaveManager>();
    waves.waveDuration = 1.f;
    waves.waves.assign(3, Wave{"wave", {}});
    auto& game = scene.CreateGameObject("GameManager").AddComponent<GameManager>();
    auto& summary = scene.CreateGameObject("RunSummary").AddComponent<RunSummary>();
    auto& over = scene.CreateGameObject("Over").AddComponent<engine::Text>();
    auto& complete = scene.CreateGameObject("Complete").AddComponent<engine::Text>();
    summary.waveManager = waves;
    summary.gameoverText = over;
    summary.stageCompleteText = complete;
    h.Step(1);

    game.StartGame();
    h.StepSeconds(1.2f);  // the first wave ends: on to the shop
    game.StartGame();
    h.StepSeconds(1.2f);  // the second one too: the wave manager points at the third
    // A bullet still in flight fells the player in the shop: the screen names the wave that
    // was fought, not the next one.
    game.SetGameState(GameState::GAMEOVER);
    EXPECT_EQ(over.text, "You fell in wave 2 of 3");
    EXPECT_EQ(complete.text, "");
    game.SetGameState(GameState::STAGECOMPLETE);
    EXPECT_EQ(complete.text, "All 3 waves survived!");
}

}  // namespace
