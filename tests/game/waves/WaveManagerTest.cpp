/*
 * Plays waves frame by frame in a small scene and checks when enemies spawn, where they appear,
 * what the texts show and how a wave ends. Build lays out the scene with its segments, Play brings
 * the game from the menu into the first wave, and the harness then moves time on. Spawns are seen
 * in two ways: the counting prefab adds to the fixture's counter and time list, while LiveEnemies
 * looks at the wave manager's children. Build has to come before Play, which needs the GameManager
 * instance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Text.h"
#include "game/arena/PhysicsLayers.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/Zoomby.h"
#include "game/flow/GameManager.h"
#include "game/flow/IGameStateListener.h"
#include "game/player/Player.h"
#include "game/player/PlayerLevel.h"
#include "game/waves/WaveManager.h"
#include "game/waves/WaveManagerUI.h"
#include "tests/game/enemies/EnemyTestWorld.h"

namespace {

using engine::testing::SceneHarness;

// Keeps every state it is told of in order, so the last entry is the state the game is in now.
class WaveStateRecorder : public engine::Component, public IGameStateListener {
public:
    void GameStateChangedCallback(GameState gameState) override { states.push_back(gameState); }
    std::vector<GameState> states;
};

// Counts the spawned enemies (each is a child of the wave manager).
engine::Prefab<Enemy> CountingEnemy(int& spawned, std::vector<float>& times) {
    // The lambda holds references to the counter and the list, so both must outlive the prefab.
    // The counter never goes down when enemies are removed, which lets tests tell spawning from
    // survival.
    return engine::Prefab<Enemy>([&spawned, &times](engine::Scene& scene) -> Enemy& {
        ++spawned;
        times.push_back(engine::Time::time());
        return scene.CreateGameObject("Enemy").AddComponent<Enemy>();
    });
}

struct Waves : ::testing::Test {
    SceneHarness h;
    WaveManager* waves = nullptr;
    WaveManagerUI* ui = nullptr;
    engine::Text* waveText = nullptr;
    engine::Text* timerText = nullptr;
    Player* player = nullptr;
    WaveStateRecorder* recorder = nullptr;
    int spawned = 0;
    std::vector<float> spawnTimes;

    // A stage of `count` waves of 20 s, each with the given segments.
    void Build(int count, const std::vector<WaveSegment>& segments) {
        engine::Scene& scene = h.scene();
        engine::Scene::BuildScope build(scene);
        scene.CreateGameObject("GameManager").AddComponent<GameManager>();
        auto& playerObject = scene.CreateGameObject("Player");
        playerObject.AddComponent<PlayerLevel>();
        player = &playerObject.AddComponent<Player>();
        recorder = &scene.CreateGameObject("Recorder").AddComponent<WaveStateRecorder>();
        waveText = &scene.CreateGameObject("WaveText").AddComponent<engine::Text>();
        timerText = &scene.CreateGameObject("TimerText").AddComponent<engine::Text>();
        auto& manager = scene.CreateGameObject("WaveManager");
        ui = &manager.AddComponent<WaveManagerUI>();
        ui->waveText = *waveText;
        ui->timerText = *timerText;
        waves = &manager.AddComponent<WaveManager>();
        waves->player = *player;
        waves->waveDuration = 20.f;
        for (int i = 0; i < count; ++i) waves->waves.push_back({"wave", segments});
    }

    // Start and end are percentages of the wave's duration, not seconds: in a 20 s wave, 0 to 50
    // covers the first 10 s. The frequency is in spawns per second.
    WaveSegment Segment(float start, float end, float frequency, bool once = false) {
        WaveSegment s;
        s.tStartEnd = {start, end};
        s.spawnFrequency = frequency;
        s.spawnOnce = once;
        s.prefab = CountingEnemy(spawned, spawnTimes);
        return s;
    }

    int LiveEnemies() const {
        return static_cast<int>(waves->gameObject().GetComponentsInChildren<Enemy>().size());
    }
    void Play() {
        // One frame has to pass first, so that the scene's components are running in the menu
        // state before the game starts.
        h.Step(1, 0.02f);  // MENU
        GameManager::instance->StartGame();
    }
};

TEST_F(Waves, FirstHalfSegmentSpawnsAboutOnePerSecondForTenSeconds) {
    Build(20, {Segment(0, 50, 1)});
    Play();
    EXPECT_EQ(waveText->text, "Wave 1 / 20");
    h.Step(1, 0.02f);
    EXPECT_EQ(spawned, 0) << "the first frame of a wave spawns nothing";
    h.Step(1, 0.02f);
    EXPECT_EQ(spawned, 1) << "the second frame spawns the first enemy";
    h.StepSeconds(9.9f, 0.02f);
    // Two single frames and 9.9 s make 9.94 s played. The 10.06 s left are cut to 10.
    EXPECT_EQ(timerText->text, "10");
    h.StepSeconds(5.f, 0.02f);
    // The time is now close to 15 s, but the segment closed at 10 s, so the count stays at one per
    // second of its window.
    EXPECT_EQ(spawned, 10);
    EXPECT_LE(spawnTimes.back() - spawnTimes.front(), 10.1f);
}

TEST_F(Waves, InstantWindowNeverSpawnsAndSpawnOnceSpawnsOne) {
    // The first segment starts and ends at the same moment and so has no room for a spawn. The
    // second opens at 90 %, which is 18 s, and would give several enemies at 5 per second if it
    // weren't limited to one.
    Build(2, {Segment(50, 50, 1), Segment(90, 100, 5, true)});
    Play();
    h.StepSeconds(17.9f, 0.02f);
    EXPECT_EQ(spawned, 0);
    h.StepSeconds(1.f, 0.02f);
    EXPECT_EQ(spawned, 1);
    EXPECT_GE(spawnTimes[0], 18.f) << "just after 90 % of the 20 s wave";
    // This ends at about 19.8 s, still inside the wave, so the count is checked while the segment
    // is open.
    h.StepSeconds(1.f, 0.02f);
    EXPECT_EQ(spawned, 1);
}

TEST_F(Waves, ZeroFrequencyNeverSpawnsAndPauseHoldsTheTimer) {
    Build(2, {Segment(0, 100, 0)});
    Play();
    h.StepSeconds(2.f, 0.02f);
    EXPECT_EQ(spawned, 0);
    GameManager::instance->PauseButtonCallback();
    const float before = waves->timer();
    h.StepSeconds(3.f);
    EXPECT_EQ(waves->timer(), before);
    GameManager::instance->ResumeButtonCallback();
}

TEST_F(Waves, SpawnsAroundThePlayerAreClampedToTheArena) {
    Build(1, {Segment(0, 100, 50)});
    // The player stands on the right edge, so about half of the spawn directions lead out of the
    // arena and must be pulled back.
    player->transform().SetPosition(engine::Vector3(18, 0, 0));
    Play();
    h.StepSeconds(3.f, 0.02f);
    ASSERT_GT(spawned, 50);
    bool pulledIn = false;
    for (Enemy* e : waves->gameObject().GetComponentsInChildren<Enemy>()) {
        const engine::Vector3 p = e->transform().position();
        EXPECT_LE(p.x, 18.f);
        EXPECT_GE(p.y, -9.f);
        EXPECT_LE(p.y, 9.f);
        EXPECT_EQ(p.z, 0.f);
        const float distance = glm::length(engine::Vector2(p) - engine::Vector2(18, 0));
        // Pulling a point back to the edge can't take it further from a player inside the arena,
        // so 9 remains the upper limit while the lower limit of 6 no longer holds.
        EXPECT_LE(distance, 9.f + 1e-4f);
        if (distance < 6.f) pulledIn = true;
    }
    EXPECT_TRUE(pulledIn) << "candidates beyond the edge come back onto it, closer than 6";
}

TEST_F(Waves, SpawnsAreAWholeSixToNineUnitsFromThePlayer) {
    Build(1, {Segment(0, 100, 50)});
    Play();
    // Far enough from the arena's edges that no spawn is pulled back onto one.
    const engine::Vector2 homes[] = {{0.f, 0.f}, {5.f, 0.f}, {-6.f, 0.f}};
    size_t seen = 0;
    for (const engine::Vector2 home : homes) {
        // The furthest reach to the side is 6 + 9 = 15, short of the edge at 18, and upwards it is
        // 9, just the edge itself.
        player->transform().SetPosition(engine::Vector3(home, 0.f));
        h.StepSeconds(2.f, 0.02f);
        const std::vector<Enemy*> enemies = waves->gameObject().GetComponentsInChildren<Enemy>();
        // Two seconds at 50 per second give about 100 new enemies, enough for each of the four
        // distances to turn up.
        ASSERT_GT(enemies.size(), seen + 60);
        std::set<int> distances;
        // Starts after the enemies already checked, since those were placed around an earlier
        // home. This relies on children being listed in spawn order and on none being removed in
        // between.
        for (size_t i = seen; i < enemies.size(); ++i) {
            const float d = glm::distance(engine::ToVector2(enemies[i]->transform().position()), home);
            EXPECT_NEAR(d, std::round(d), 1e-4f) << "from " << home.x << ", " << home.y;
            distances.insert(static_cast<int>(std::round(d)));
        }
        EXPECT_EQ(distances, (std::set<int>{6, 7, 8, 9})) << "from " << home.x << ", " << home.y;
        seen = enemies.size();
    }
}

TEST_F(Waves, TheTimerShowsTheWholeSecondsLeft) {
    Build(1, {Segment(0, 100, 0)});
    Play();
    // Frames of 1/16 s add up exactly; the text shows 20 - frames / 16, cut to whole seconds.
    struct Shown {
        int frames;
        const char* text;
    };
    // Frame 16 leaves exactly 19 s and still shows 19, while frame 17 leaves 18.94 s and shows 18.
    // Frame 305 leaves 0.94 s and shows 0. The last case, 319, stops one frame short of the full
    // 20 s.
    const Shown cases[] = {{1, "19"},  {5, "19"},  {8, "19"},  {15, "19"}, {16, "19"},
                           {17, "18"}, {300, "1"}, {305, "0"}, {310, "0"}, {319, "0"}};
    int frames = 0;
    for (const Shown& c : cases) {
        // The table counts frames from the start of the wave, so just the difference to the last
        // case is stepped.
        h.Step(c.frames - frames, 1.f / 16.f);
        frames = c.frames;
        EXPECT_EQ(timerText->text, c.text) << 20.f - static_cast<float>(frames) / 16.f << " s left";
    }
}

TEST_F(Waves, TheWaveEndRemovesEveryEnemyAndTheBossWithoutADeath) {
    PhysicsLayers::Setup();
    const std::unique_ptr<EnemyData> chaser = EnemyTestWorld::PlainKind(EnemyKind::Melee);
    const std::unique_ptr<EnemyData> boss = EnemyTestWorld::PlainKind(EnemyKind::Boss);
    WaveSegment stream = Segment(0, 100, 1);
    stream.prefab = EnemyTemplates::Make(*chaser);
    // The boss comes once, from 50 % on, which is 10 s into the wave, so it is there well before
    // the end.
    WaveSegment once = Segment(50, 100, 1, true);
    once.prefab = EnemyTemplates::Make(*boss);
    Build(2, {stream, once});
    int deaths = 0;
    int bossDeaths = 0;
    const engine::Connection a = Enemy::onPassedAway.Connect([&](engine::Vector2) { ++deaths; });
    const engine::Connection b = Enemy::onBossPassedAway.Connect([&](engine::Vector2) { ++bossDeaths; });
    Play();
    // Stops shortly before 20 s to make sure that there are enemies to remove; the next 0.4 s
    // carry the wave over its end.
    h.StepSeconds(19.8f, 0.02f);
    ASSERT_GT(LiveEnemies(), 10);
    ASSERT_EQ(waves->gameObject().GetComponentsInChildren<Zoomby>().size(), 1u);
    h.StepSeconds(0.4f, 0.02f);
    EXPECT_EQ(recorder->states.back(), GameState::SHOP);
    EXPECT_EQ(LiveEnemies(), 0);
    EXPECT_EQ(deaths, 0) << "no drops for the enemies left at the end";
    EXPECT_EQ(bossDeaths, 0);
}

TEST_F(Waves, WaveEndRemovesEnemiesAndMovesOnThenStageCompletes) {
    Build(2, {Segment(0, 100, 2)});
    Play();
    h.StepSeconds(20.1f, 0.02f);
    EXPECT_EQ(LiveEnemies(), 0);
    EXPECT_EQ(recorder->states.back(), GameState::SHOP);
    EXPECT_EQ(waves->currentWaveIndex(), 1);
    // Two per second for 20 s make about 40 spawns, so the bound of 30 leaves some slack.
    const int firstWave = spawned;
    EXPECT_GT(firstWave, 30);

    GameManager::instance->StartGame();
    EXPECT_EQ(waveText->text, "Wave 2 / 2");
    EXPECT_EQ(waves->timer(), 0.f);
    // One segment means one counter, and it must be back at 0, or the second wave would treat the
    // first wave's spawns as its own.
    EXPECT_EQ(waves->localCounters(), (std::vector<float>{0.f}));
    // The same length of play now ends the last wave, which leads to the completed stage instead
    // of the shop.
    h.StepSeconds(20.1f, 0.02f);
    EXPECT_EQ(recorder->states.back(), GameState::STAGECOMPLETE);
    EXPECT_EQ(waveText->text, "Stage Completed");
    EXPECT_EQ(timerText->text, "");
    EXPECT_FALSE(waves->isTimerOn());
}

TEST_F(Waves, GameOverStopsTheTimerAndRemovesEnemiesKeepingTheTexts) {
    Build(3, {Segment(0, 100, 2)});
    Play();
    h.StepSeconds(5.f, 0.02f);
    ASSERT_GT(LiveEnemies(), 0);
    const std::string timerBefore = timerText->text;
    GameManager::instance->SetGameState(GameState::GAMEOVER);
    h.Step(1);
    EXPECT_EQ(LiveEnemies(), 0);
    EXPECT_FALSE(waves->isTimerOn());
    // Two more seconds at 2 per second would add about four enemies if the wave were still
    // running.
    const int count = spawned;
    h.StepSeconds(2.f);
    EXPECT_EQ(spawned, count);
    EXPECT_EQ(timerText->text, timerBefore);
    EXPECT_EQ(waveText->text, "Wave 1 / 3");
}

}  // namespace
