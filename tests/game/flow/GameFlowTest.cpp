/*
 * Drives the game manager through its callbacks and checks the states it broadcasts, the time
 * scale it leaves and the reload of its scene. A small scene is registered with a builder, and its
 * recorder keeps the states in the order they arrive. The player's level counter decides how many
 * transitions come between the end of a wave and the shop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/SceneHarness.h"
#include "game/drops/Candy.h"
#include "game/flow/GameManager.h"
#include "game/flow/IGameStateListener.h"
#include "game/player/Player.h"
#include "game/player/PlayerLevel.h"

namespace {

using engine::testing::SceneHarness;

// Keeps repeated states as separate entries, so two transitions in a row can be told from one.
class FlowStateRecorder : public engine::Component, public IGameStateListener {
public:
    void GameStateChangedCallback(GameState gameState) override { states.push_back(gameState); }
    std::vector<GameState> states;
};

// A main scene with a game manager, a player with its level counter, and a listener.
struct GameFlow : ::testing::Test {
    SceneHarness h;
    FlowStateRecorder* recorder = nullptr;
    PlayerLevel* level = nullptr;
    int builds = 0;

    void SetUp() override {
        // The builder runs again on every load and overwrites level and recorder, so after a
        // restart both point into the new scene. Pointers copied from them before a reload would
        // dangle.
        h.engine().sceneManager().Register(1, "Main", [this](engine::Scene& scene) {
            ++builds;
            scene.CreateGameObject("GameManager").AddComponent<GameManager>();
            auto& player = scene.CreateGameObject("Player");
            level = &player.AddComponent<PlayerLevel>();
            player.AddComponent<Player>();
            recorder = &scene.CreateGameObject("Recorder").AddComponent<FlowStateRecorder>();
        });
        ASSERT_TRUE(h.engine().sceneManager().LoadSceneImmediately(1));
        // The manager broadcasts MENU in this step, so each test begins with that one entry
        // already recorded.
        h.Step(1);
    }

    // Collects candies until the level rises instead of assuming how many a level costs. The one
    // local candy serves for every collection.
    void EarnLevels(int levels) {
        Candy candy;
        for (int i = 0; i < levels; ++i) {
            const int target = level->level() + 1;
            while (level->level() < target) Candy::onCollected.Invoke(candy);
        }
    }
};

TEST_F(GameFlow, FirstFrameBroadcastsMenuAndLogsIt) {
    EXPECT_EQ(recorder->states, (std::vector<GameState>{GameState::MENU}));
    EXPECT_EQ(h.logs().Count("Game state: MENU"), 1);
}

TEST_F(GameFlow, SecondManagerRemovesItself) {
    GameManager* first = GameManager::instance.get();
    auto& second = h.scene().CreateGameObject("Another").AddComponent<GameManager>();
    // A Ref turns false once its object is destroyed, whereas the plain reference could not be
    // checked after the step.
    engine::Ref<engine::GameObject> secondObject(second.gameObject());
    h.Step(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(GameManager::instance.get(), first);
}

TEST_F(GameFlow, WaveEndGivesOneTransitionPerLevelThenShop) {
    struct Case {
        int levels;
        std::vector<GameState> expected;
    };
    const Case cases[] = {
        {0, {GameState::SHOP}},
        {1, {GameState::WAVETRANSITION, GameState::SHOP}},
        {2, {GameState::WAVETRANSITION, GameState::WAVETRANSITION, GameState::SHOP}},
    };
    // The cases share one manager and one level counter, so each has to end with no levels left
    // over for the next. With 2 levels, the first call and the first pass of the loop give
    // WAVETRANSITION, and the second pass gives SHOP and ends it.
    for (const Case& c : cases) {
        EarnLevels(c.levels);
        recorder->states.clear();
        GameManager::instance->WaveCompletedCallback();
        while (recorder->states.back() == GameState::WAVETRANSITION) {
            GameManager::instance->WaveCompletedCallback();  // a bonus was picked
        }
        EXPECT_EQ(recorder->states, c.expected) << c.levels << " levels";
        EXPECT_EQ(level->levelsEarnedThisWave(), 0);
    }
}

TEST_F(GameFlow, DebugFlagAlwaysAnswersWaveTransition) {
    level->DEBUG = true;
    for (int i = 0; i < 3; ++i) GameManager::instance->WaveCompletedCallback();
    EXPECT_EQ(recorder->states.back(), GameState::WAVETRANSITION);
    // MENU from the set-up plus one entry for each of the three calls. No level was earned, and
    // the counter must not drop below 0.
    EXPECT_EQ(recorder->states.size(), 4u);
    EXPECT_EQ(level->levelsEarnedThisWave(), 0);
}

TEST_F(GameFlow, PauseTwiceAndResumeWithoutPause) {
    int paused = 0, resumed = 0;
    auto p = GameManager::onGamePaused.Connect([&] { ++paused; });
    auto r = GameManager::onGameResumed.Connect([&] { ++resumed; });
    GameManager::instance->PauseButtonCallback();
    // Pausing is no toggle: the second call leaves time stopped and still raises the event, and
    // the second resume below likewise.
    GameManager::instance->PauseButtonCallback();
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_EQ(paused, 2);
    GameManager::instance->ResumeButtonCallback();
    GameManager::instance->ResumeButtonCallback();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(resumed, 2);
}

TEST_F(GameFlow, RestartFromPauseReloadsAtFullSpeedAndNewManagerTakesOver) {
    // A second Ref to the first manager, kept to see it die while the static instance moves on to
    // the new one.
    engine::Ref<GameManager> old = GameManager::instance;
    GameManager::instance->PauseButtonCallback();
    GameManager::instance->RestartFromPause();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    h.Step(2);
    EXPECT_EQ(builds, 2);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_FALSE(old) << "the old manager went with its scene";
    // This is the new scene's recorder, so its list holds only the MENU of the new manager.
    EXPECT_EQ(recorder->states, (std::vector<GameState>{GameState::MENU}));
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(GameFlow, ListenerOnInactiveObjectMissesTheBroadcast) {
    recorder->gameObject().SetActive(false);
    // This state is lost to the inactive recorder and is not sent again when it wakes, so GAME
    // follows MENU directly.
    GameManager::instance->StartWeaponSelection();
    recorder->gameObject().SetActive(true);
    GameManager::instance->StartGame();
    EXPECT_EQ(recorder->states, (std::vector<GameState>{GameState::MENU, GameState::GAME}));
}

}  // namespace
