// Cost of one simulated frame of a busy wave in the real main scene: the scene built headless
// (no window, no renderer) and the Horde run of app/Horde.h in it: six weapons on the player
// (half melee, half range), N enemies of the authored kinds that never die, about 1.25 N
// enemy bullets in flight and N / 2 drops on the floor. One iteration is one engine frame of
// 1/60 s: pending starts, the fixed steps due (0.02 s each, so five frames in six run one
// step and the sixth none), every Update (enemies walking, aiming and shooting, weapons
// finding their closest enemy and striking), timers, tweens, LateUpdate and the end of
// frame. Nothing is drawn.
//
// Every 60 timed frames (one game second) the walkers are put back where they started,
// outside the timing, followed by one untimed frame that moves their bodies in the physics
// world after the jump; so the crowd around the player stays that of one second of walking
// instead of piling up over the run. Eight such one-second blocks run before timing: spawn
// markers finish (about 2.4 s) and the bullets in flight reach their steady number. The
// counters are averages of samples taken once a block, just before the walkers go back: the
// scene really holds them.
//
// The population grows from 250 to 8000 enemies; the program's main prints the cost of each
// doubling and the fitted exponent of the curve, so its shape is measured, not assumed.
//
// Under callgrind started with --collect-atstart=no only the timed frames are counted (not
// the build, the warm-up or the resets), so a simulated cache shows the steady frame, e.g.
// valgrind --tool=callgrind --cache-sim=yes --LL=16777216,16,64 --collect-atstart=no
// candy-bench --benchmark_filter='BM_GameFrame/8000$' --benchmark_min_time=8
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Switches callgrind's counting on or off: a no-op outside callgrind, and where valgrind's
// headers are missing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define CANDY_TOGGLE_COUNTING() CALLGRIND_TOGGLE_COLLECT
#else
#define CANDY_TOGGLE_COUNTING()
#endif

#include "app/Horde.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "game/drops/ICollectable.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBullet.h"
#include "game/scenes/MainScene.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/RangeWeapon.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector2;

constexpr float kFrame = 1.f / 60.f;
constexpr int kFramesBetweenResets = 60;
constexpr int kWarmUpBlocks = 8;

fs::path ContentRoot() {
    if (const char* env = std::getenv("CANDY_HORDE_CONTENT"); env && *env) return env;
    return fs::path(__FILE__).parent_path().parent_path() / "content";
}

class BusyWave {
public:
    explicit BusyWave(int enemies) : saveFolder_(FreshSaveFolder()) {
        engine::Log::SetConsoleEnabled(false);
        engine::Application::SetPersistentDataPath(saveFolder_);
        engine::Resources::SetRoot(ContentRoot());
        engine::SpriteLibrary::SetRoot(ContentRoot());
        engine::Time::Reset();
        engine::Random::InitState(7);
        engine::Canvas::SetScreenSize(1280, 720);

        engine_.sceneManager().Register(MainScene::kBuildIndex, MainScene::kName, MainScene::Build);
        ok_ = engine_.sceneManager().LoadSceneImmediately(MainScene::kBuildIndex);
        if (!ok_) return;
        Step(2);
        ok_ = horde_.Raise(enemies);
        if (!ok_) return;
        // Warm-up in the same rhythm as the timed frames, ending with the walkers at home.
        for (int block = 0; block < kWarmUpBlocks; ++block) {
            Step(kFramesBetweenResets);
            PutWalkersBack();
        }
    }

    ~BusyWave() {
        engine::Time::Reset();
        engine::Application::ResetPersistentDataPath();
        std::error_code ignored;
        fs::remove_all(saveFolder_, ignored);
    }

    bool ok() const { return ok_; }
    void Frame() { engine_.RunFrame(kFrame); }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }

    // The walkers go back to where they were placed, then one frame moves their bodies in
    // the physics world after the jump.
    void PutWalkersBack() {
        horde_.PutWalkersBack();
        Frame();
    }

    int ActiveEnemies() const { return horde_.ActiveEnemies(); }
    // Fired bullets are active; the pools keep the idle ones inactive.
    int EnemyBulletsInFlight() { return Active<EnemyBullet>(); }
    int PlayerBulletsInFlight() { return Active<Bullet>(); }
    int DropsOnTheFloor() { return Active<ICollectable>(); }
    int Weapons() const { return horde_.Weapons(); }

private:
    template <class T>
    int Active() {
        return static_cast<int>(engine_.scene().FindObjectsOfType<T>().size());
    }

    static fs::path FreshSaveFolder() {
        fs::path folder = fs::temp_directory_path() / ("candy-horde-bench-frame-" + std::to_string(getpid()));
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        fs::create_directories(folder, ignored);
        return folder;
    }

    fs::path saveFolder_;
    engine::Engine engine_;
    Horde horde_{engine_};
    bool ok_ = false;
};

void BM_GameFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    BusyWave wave(enemies);
    if (!wave.ok()) {
        state.SkipWithError("the main scene, its run, its weapons or its enemy kinds could not be set up");
        return;
    }
    // Shots of the player's range weapons and hits on enemies (bullets and swings): the
    // weapons really fight during the timed frames.
    int shots = 0, hits = 0;
    const engine::Connection shotCount = RangeWeapon::onBulletShot.Connect([&shots] { ++shots; });
    const engine::Connection hitCount = Enemy::onDamageTaken.Connect([&hits](int, Vector2, bool) { ++hits; });
    int frames = 0, sinceReset = 0;
    double enemySamples = 0, enemyBulletSamples = 0, playerBulletSamples = 0, dropSamples = 0;
    int samples = 0;
    CANDY_TOGGLE_COUNTING();  // on
    for (auto _ : state) {
        wave.Frame();
        ++frames;
        if (++sinceReset < kFramesBetweenResets) continue;
        state.PauseTiming();
        CANDY_TOGGLE_COUNTING();  // off
        // What the timed frames just saw, sampled before the walkers jump back.
        enemySamples += wave.ActiveEnemies();
        enemyBulletSamples += wave.EnemyBulletsInFlight();
        playerBulletSamples += wave.PlayerBulletsInFlight();
        dropSamples += wave.DropsOnTheFloor();
        ++samples;
        const int shotsBefore = shots, hitsBefore = hits;
        wave.PutWalkersBack();
        shots = shotsBefore;
        hits = hitsBefore;
        sinceReset = 0;
        CANDY_TOGGLE_COUNTING();  // on
        state.ResumeTiming();
    }
    CANDY_TOGGLE_COUNTING();  // off
    if (samples == 0) {
        enemySamples = wave.ActiveEnemies();
        enemyBulletSamples = wave.EnemyBulletsInFlight();
        playerBulletSamples = wave.PlayerBulletsInFlight();
        dropSamples = wave.DropsOnTheFloor();
        samples = 1;
    }
    // Averages over the samples: the scene really holds N enemies, the bullets and the drops.
    state.counters["enemies"] = enemySamples / samples;
    state.counters["enemyBullets"] = enemyBulletSamples / samples;
    state.counters["playerBullets"] = playerBulletSamples / samples;
    state.counters["drops"] = dropSamples / samples;
    state.counters["weapons"] = wave.Weapons();
    const double seconds = frames * static_cast<double>(kFrame);
    state.counters["shotsPerGameSecond"] = seconds > 0 ? shots / seconds : 0.0;
    state.counters["hitsPerGameSecond"] = seconds > 0 ? hits / seconds : 0.0;
    if (wave.ActiveEnemies() != enemies) state.SkipWithError("the enemy population changed during timing");
}
// 250, 500, ... 8000 enemies: five doublings for the growth the main prints.
void Populations(benchmark::internal::Benchmark* b) {
    for (int enemies = 250; enemies <= 8000; enemies *= 2) b->Arg(enemies);
}
BENCHMARK(BM_GameFrame)->Apply(Populations)->Unit(benchmark::kMillisecond);

}  // namespace
