// Cost of physics in a busy wave: enemies walking by their transforms (kinematic trigger
// circles under the wave manager's object), the player's bullets in flight (dynamic sensor
// circles), the player inside the arena walls, and six weapons each looking for enemies in
// range. One benchmark iteration is one simulated 0.02 s frame with exactly one physics step.
// Two layouts: enemies spread over the whole arena, and a crowd packed around the player as
// when every enemy has closed in (the broad phase's worst case: density grows toward it).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace engine;

constexpr int kEnemyLayer = 8;
constexpr int kPlayerLayer = 9;
constexpr int kBulletLayer = 10;
constexpr Vector2 kArenaHalf{18.f, 9.f};
constexpr float kPhysicsFrame = 0.02f;
constexpr int kWeapons = 6;

enum class Layout { Spread, Crowd };

class BusyArena {
public:
    BusyArena(int enemies, int bullets, Layout layout) : layout_(layout) {
        Time::Reset();
        Log::SetConsoleEnabled(false);
        LayerMask::SetLayerName(kEnemyLayer, "Enemy");
        LayerMask::SetLayerName(kPlayerLayer, "Player");
        LayerMask::SetLayerName(kBulletLayer, "Bullet");
        // The game's matrix: bullets strike enemies only.
        Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
        Physics2D::IgnoreLayerCollision(kBulletLayer, kPlayerLayer);
        enemyMask_ = LayerMask::GetMask({"Enemy"});

        Scene::BuildScope scope(engine_.scene());
        BuildWalls();
        BuildPlayer();
        Transform& waves = engine_.scene().CreateGameObject("WaveManager").transform();
        for (int i = 0; i < enemies; ++i) BuildEnemy(waves);
        for (int i = 0; i < bullets; ++i) BuildBullet();
    }

    ~BusyArena() { Physics2D::ResetLayerCollisions(); }

    // One frame: enemies step along their orbits, bullets that left the arena come back on
    // the other side, one physics step runs, then every weapon looks for its closest enemy.
    void Frame() {
        for (Enemy& e : enemies_) {
            e.angle += e.angularSpeed * kPhysicsFrame;
            e.transform->SetLocalPosition(
                {e.radii.x * std::cos(e.angle), e.radii.y * std::sin(e.angle), 0.f});
        }
        for (Transform* b : bullets_) WrapIntoArena(*b);
        engine_.RunFrame(kPhysicsFrame);
        for (int w = 0; w < kWeapons; ++w) {
            const float range = 3.f + static_cast<float>(w);
            benchmark::DoNotOptimize(
                ClosestEnemy(Physics2D::OverlapCircleAll({0.f, 0.f}, range, enemyMask_)));
        }
    }

    int bodyCount() { return engine_.System<PhysicsWorld>().bodyCount(); }

private:
    // Each enemy walks an ellipse around the player, which keeps the layout steady.
    struct Enemy {
        Transform* transform;
        Vector2 radii;
        float angle, angularSpeed;
    };

    void BuildWalls() {
        const float t = 1.f;
        const Vector2 h = kArenaHalf;
        const Vector3 places[] = {{h.x + t / 2, 0.f, 0.f},
                                  {-h.x - t / 2, 0.f, 0.f},
                                  {0.f, h.y + t / 2, 0.f},
                                  {0.f, -h.y - t / 2, 0.f}};
        const Vector2 sizes[] = {
            {t, 2 * h.y + 2 * t}, {t, 2 * h.y + 2 * t}, {2 * h.x + 2 * t, t}, {2 * h.x + 2 * t, t}};
        for (int i = 0; i < 4; ++i) {
            GameObject& wall = engine_.scene().CreateGameObject("Wall");
            wall.transform().SetPosition(places[i]);
            wall.AddComponent<BoxCollider2D>().SetSize(sizes[i]);
        }
    }

    void BuildPlayer() {
        GameObject& player = engine_.scene().CreateGameObject("Player");
        player.SetLayer(kPlayerLayer);
        player.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
        player.AddComponent<CircleCollider2D>().SetRadius(0.5f);
        CircleCollider2D& pickup = player.AddComponent<CircleCollider2D>();
        pickup.SetRadius(1.5f);
        pickup.SetTrigger(true);
    }

    void BuildEnemy(Transform& waves) {
        GameObject& enemy = engine_.scene().CreateGameObject("Enemy", &waves);
        enemy.SetLayer(kEnemyLayer);
        enemy.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        CircleCollider2D& body = enemy.AddComponent<CircleCollider2D>();
        body.SetRadius(0.4f);
        body.SetTrigger(true);
        // Spread: uniform over the arena's area. Crowd: uniform in distance up to 9 units.
        const float t = layout_ == Layout::Spread ? std::sqrt(Uniform(0.f, 1.f)) : Uniform(0.f, 1.f);
        const float r = 1.f + t * (kArenaHalf.y - 1.5f);
        const Vector2 radii =
            layout_ == Layout::Spread ? Vector2(r * kArenaHalf.x / kArenaHalf.y, r) : Vector2(r);
        const float angle = Uniform(0.f, 6.2831853f);
        enemy.transform().SetLocalPosition({radii.x * std::cos(angle), radii.y * std::sin(angle), 0.f});
        enemies_.push_back({&enemy.transform(), radii, angle, Uniform(1.f, 3.f) / r});
    }

    void BuildBullet() {
        GameObject& bullet = engine_.scene().CreateGameObject("Bullet");
        bullet.SetLayer(kBulletLayer);
        bullet.transform().SetPosition(
            Vector3(Uniform(-kArenaHalf.x, kArenaHalf.x), Uniform(-kArenaHalf.y, kArenaHalf.y), 0.f));
        CircleCollider2D& shape = bullet.AddComponent<CircleCollider2D>();
        shape.SetRadius(0.15f);
        shape.SetTrigger(true);
        const float heading = Uniform(0.f, 6.2831853f);
        bullet.AddComponent<Rigidbody2D>().SetVelocity({15.f * std::cos(heading), 15.f * std::sin(heading)});
        bullets_.push_back(&bullet.transform());
    }

    static void WrapIntoArena(Transform& t) {
        Vector3 p = t.position();
        if (std::fabs(p.x) <= kArenaHalf.x && std::fabs(p.y) <= kArenaHalf.y) return;
        if (std::fabs(p.x) > kArenaHalf.x) p.x = -std::copysign(kArenaHalf.x - 0.1f, p.x);
        if (std::fabs(p.y) > kArenaHalf.y) p.y = -std::copysign(kArenaHalf.y - 0.1f, p.y);
        t.SetPosition(p);
    }

    // What a weapon does with the query: the nearest enemy by transform position.
    static const Collider2D* ClosestEnemy(const std::vector<Collider2D*>& found) {
        const Collider2D* best = nullptr;
        float bestDistance = 1e9f;
        for (const Collider2D* c : found) {
            const float d = glm::length(ToVector2(c->transform().position()));
            if (d < bestDistance) {
                bestDistance = d;
                best = c;
            }
        }
        return best;
    }

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

    Layout layout_;
    Engine engine_;
    std::mt19937 random_{12345};
    std::vector<Enemy> enemies_;
    std::vector<Transform*> bullets_;
    int enemyMask_ = 0;
};

// The budgeted case: 500 enemies, 300 bullets, 6 weapon queries.
void RunFrames(benchmark::State& state, BusyArena& arena) {
    for (int i = 0; i < 10; ++i) arena.Frame();  // settle the broad phase
    for (auto _ : state) arena.Frame();
    state.counters["bodies"] = arena.bodyCount();
}

void BM_PhysicsFrame_500Enemies_300Bullets_6Queries_Spread(benchmark::State& state) {
    BusyArena arena(500, 300, Layout::Spread);
    RunFrames(state, arena);
}
BENCHMARK(BM_PhysicsFrame_500Enemies_300Bullets_6Queries_Spread)->Unit(benchmark::kMicrosecond);

void BM_PhysicsFrame_500Enemies_300Bullets_6Queries_Crowd(benchmark::State& state) {
    BusyArena arena(500, 300, Layout::Crowd);
    RunFrames(state, arena);
}
BENCHMARK(BM_PhysicsFrame_500Enemies_300Bullets_6Queries_Crowd)->Unit(benchmark::kMicrosecond);

// How the cost grows with the number of enemies spread over the arena (bullets fixed at 300).
void BM_PhysicsFrame_ByEnemies_Spread(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    BusyArena arena(enemies, 300, Layout::Spread);
    RunFrames(state, arena);
    state.SetComplexityN(enemies);
}
BENCHMARK(BM_PhysicsFrame_ByEnemies_Spread)
    ->RangeMultiplier(2)
    ->Range(125, 2000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace
