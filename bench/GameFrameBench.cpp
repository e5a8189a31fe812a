// Cost of one simulated frame of a busy wave in the real main scene: the scene built headless
// (no window, no renderer), a run started, six weapons on the player (half melee, half
// range), N enemies of the authored kinds, about 1.2 N enemy bullets in flight and N / 2
// pickups on the floor. One iteration is
// one engine frame of 1/60 s: pending starts, the fixed steps due (0.02 s each, so five
// frames in six run one step and the sixth none), every Update (enemies walking, aiming and
// shooting, weapons finding their closest enemy and striking), timers, tweens, LateUpdate and
// the end of frame. Nothing is drawn.
//
// What the benchmark holds steady, and how, without touching the game's code:
//   - Enemies never die: each gets a very large maxHealth before its first frame, so hits
//     still land (damage events, health changes) but the population stays N.
//   - The wave never ends and adds nobody: its duration is set very long and its spawn
//     segments are emptied, so the enemies are exactly the ones placed here.
//   - The player survives: a level-up bonus of a very large MaxHealth.
//   - Enemy bullets fly through the player (the collision matrix ignores EnemyBullet against
//     Player), so each one lives its whole five seconds. N / 2 Sour Spitters stand in their
//     shooting range around the player, firing twice every four seconds each: with five
//     seconds of flight that is about 2.5 enemy bullets per spitter. The player's range
//     weapons add their own few.
//   - N / 2 drops lie on the floor, left where enemies would have died (the drop manager's
//     own answer to an enemy's death), away from the player's pickup circle.
//   - The rest of the N enemies are the melee kinds, spread over the whole arena; they walk
//     toward the player as in play. Every 60 timed frames (one game second) the walkers are
//     put back where they started, outside the timing, followed by one untimed frame that
//     moves their bodies in the physics world after the jump; so the crowd around the
//     player stays that of one second of walking instead of piling up over the run.
// The population grows from 250 to 8000 enemies; the program's main prints the cost of each
// doubling and the fitted exponent of the curve, so its shape is measured, not assumed.
// Eight such one-second blocks run before timing: spawn markers finish (about 2.4 s) and
// the bullets in flight reach their steady number. The counters are averages of samples
// taken once a block, just before the walkers go back: the scene really holds them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ResourcesManager.h"
#include "game/stats/EnemyData.h"
#include "game/stats/Stat.h"
#include "game/stats/WeaponDataSO.h"
#include "game/drops/ICollectable.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/arena/Constants.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerStatsManager.h"
#include "game/waves/WaveManager.h"
#include "game/player/Player.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/scenes/MainScene.h"
#include "game/arena/PhysicsLayers.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/RangeWeapon.h"
#include "game/weapons/Weapon.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 1.f / 60.f;
constexpr int kFramesBetweenResets = 60;
constexpr int kWarmUpBlocks = 8;
// Share of the enemies that shoot, and drops on the floor per enemy.
constexpr int kSpittersPerEnemy = 2;  // one in two
constexpr int kEnemiesPerDrop = 2;    // one drop per two enemies
// No drop lies this close to the player: it would be picked up during warm-up.
constexpr float kDropClearance = 5.f;
// Shooting range of the Sour Spitter is 6: they stand between these distances.
constexpr float kSpitterMinDistance = 2.5f;
constexpr float kSpitterMaxDistance = 5.5f;
constexpr int kWeaponsPerKind = 3;
constexpr int kUnkillable = 1'000'000'000;
constexpr float kHugeMaxHealth = 1e7f;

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
        waves_ = engine_.scene().FindObjectOfType<WaveManager>();
        ok_ = waves_ && GameManager::instance && Player::instance;
        if (!ok_) return;

        StartRun();
        ok_ = ArmPlayer() == 2 * kWeaponsPerKind;
        if (!ok_) return;
        PlaceEnemies(enemies);
        PlaceDrops(enemies / kEnemiesPerDrop);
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

    // The walkers go back to where they were placed (the spitters never left theirs), then
    // one frame moves their bodies in the physics world after the jump.
    void PutWalkersBack() {
        for (const Placed& p : placed_) {
            if (p.enemy) p.enemy->transform().SetPosition(p.home);
        }
        Frame();
    }

    // Enemies alive under the wave, with their spawn done (body shown, collider on).
    int ActiveEnemies() const {
        int count = 0;
        for (const Enemy* e : waves_->gameObject().GetComponentsInChildren<Enemy>()) {
            if (e->collider && e->collider->enabled() && !e->gameObject().IsDestroyQueued()) ++count;
        }
        return count;
    }
    // Fired bullets are active; the pools keep the idle ones inactive.
    int EnemyBulletsInFlight() { return Active<EnemyBullet>(); }
    int PlayerBulletsInFlight() { return Active<Bullet>(); }
    int DropsOnTheFloor() { return Active<ICollectable>(); }
    int Weapons() const {
        const auto slots = Player::instance->GetComponent<PlayerWeapons>()->GetWeapons();
        return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const Weapon* w) { return w != nullptr; }));
    }

private:
    struct Placed {
        engine::Ref<Enemy> enemy;
        Vector3 home;
    };

    template <class T>
    int Active() {
        return static_cast<int>(engine_.scene().FindObjectsOfType<T>().size());
    }

    static fs::path FreshSaveFolder() {
        const fs::path folder = fs::temp_directory_path() / ("candy-horde-bench-frame-" + std::to_string(getpid()));
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        fs::create_directories(folder, ignored);
        return folder;
    }

    // A wave of the length of the whole benchmark that spawns nothing itself.
    void StartRun() {
        waves_->waveDuration = 1e9f;
        for (Wave& wave : waves_->waves) wave.segments.clear();
        GameManager::instance->StartWeaponSelection();
        Step(1);
        GameManager::instance->StartGame();
        Step(1);
    }

    // Three melee and three range weapons from the content, at their first level; returns
    // how many the player carries.
    int ArmPlayer() {
        auto& slots = *Player::instance->GetComponent<PlayerWeapons>();
        for (const WeaponKind kind : {WeaponKind::Melee, WeaponKind::Range}) {
            int added = 0;
            for (const WeaponDataSO* weapon : ResourcesManager::Weapons()) {
                if (added == kWeaponsPerKind) break;
                if (weapon->Prefab().kind == kind && slots.TryAddWeapon(*weapon, 0)) ++added;
            }
        }
        // The bonus broadcasts the stats to every weapon too, as a level-up does.
        Player::instance->GetComponent<PlayerStatsManager>()->AddPlayerStat(Stat::MaxHealth, kHugeMaxHealth);
        engine::Physics2D::IgnoreLayerCollision(PhysicsLayers::EnemyBullet, PhysicsLayers::Player);
        Step(1);
        return Weapons();
    }

    void PlaceEnemies(int count) {
        const EnemyData* spitter = nullptr;
        std::vector<const EnemyData*> walkers;
        for (const EnemyData* kind : ContentLibrary::Current().Enemies()) {
            if (kind->kind == EnemyKind::Range && !spitter) spitter = kind;
            if (kind->kind == EnemyKind::Melee) walkers.push_back(kind);
        }
        if (!spitter || walkers.empty()) {
            ok_ = false;
            return;
        }
        const engine::Prefab<Enemy> spitterPrefab = EnemyTemplates::Make(*spitter);
        std::vector<engine::Prefab<Enemy>> walkerPrefabs;
        for (const EnemyData* kind : walkers) walkerPrefabs.push_back(EnemyTemplates::Make(*kind));

        const Vector2 centre = engine::ToVector2(Player::instance->transform().position());
        const int spitters = count / kSpittersPerEnemy;
        for (int i = 0; i < count; ++i) {
            const bool shoots = i < spitters;
            const Vector3 home = shoots ? RingPoint(centre) : ArenaPoint();
            const auto& prefab = shoots ? spitterPrefab : walkerPrefabs[static_cast<size_t>(i) % walkerPrefabs.size()];
            Enemy& enemy = engine_.scene().Instantiate(prefab, home, &waves_->transform());
            enemy.maxHealth = kUnkillable;
            placed_.push_back({engine::Ref<Enemy>(enemy), home});
        }
    }

    // Drops where enemies died, anywhere in the arena but near the player.
    void PlaceDrops(int count) {
        const Vector2 centre = engine::ToVector2(Player::instance->transform().position());
        for (int placed = 0; placed < count;) {
            const Vector3 at = ArenaPoint();
            if (glm::distance(engine::ToVector2(at), centre) < kDropClearance) continue;
            Enemy::onPassedAway.Invoke(engine::ToVector2(at));
            ++placed;
        }
    }

    Vector3 RingPoint(Vector2 centre) {
        const float angle = Uniform(0.f, 6.2831853f);
        const float distance = Uniform(kSpitterMinDistance, kSpitterMaxDistance);
        return Clamped(centre + distance * Vector2(std::cos(angle), std::sin(angle)));
    }

    Vector3 ArenaPoint() {
        const Vector2 half = Constants::arenaSize / 2.f;
        return Clamped({Uniform(-half.x, half.x), Uniform(-half.y, half.y)});
    }

    static Vector3 Clamped(Vector2 p) {
        const Vector2 half = Constants::arenaSize / 2.f;
        return {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y), 0.f};
    }

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

    fs::path saveFolder_;
    engine::Engine engine_;
    bool ok_ = false;
    WaveManager* waves_ = nullptr;
    std::vector<Placed> placed_;
    std::mt19937 random_{2024};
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
    for (auto _ : state) {
        wave.Frame();
        ++frames;
        if (++sinceReset < kFramesBetweenResets) continue;
        state.PauseTiming();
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
        state.ResumeTiming();
    }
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
