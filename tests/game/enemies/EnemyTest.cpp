/*
 * Checks what enemies share whatever their kind: damage and death events, the spawn sequence,
 * walking after the player and the collider centre. Each test builds a melee enemy or a bare mover
 * in an EnemyTestWorld, advances it by fixed frames and reads the result from the object or from
 * an EventLog. The log listens to static events, so it hears every enemy in the world and is
 * cleared between cases. Most tests make the player before the first step, because an enemy
 * without one removes itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyMovement.h"
#include "game/enemies/MeleeEnemy.h"
#include "game/player/Player.h"
#include "tests/game/enemies/EnemyTestWorld.h"

namespace {

using engine::Vector2;

// Everything the three static events said while it lived.
struct EventLog {
    struct Damage {
        int damage;
        Vector2 position;
        bool critical;
    };
    std::vector<Damage> damages;
    std::vector<Vector2> deaths;
    std::vector<Vector2> bossDeaths;
    // The lambdas capture this, so the log must stay at one address for as long as it is
    // connected. The vectors are declared before the connections that fill them, so they are
    // constructed first and destroyed last.
    engine::Connection a = Enemy::onDamageTaken.Connect([this](int damage, Vector2 position, bool critical) {
        damages.push_back({damage, position, critical});
    });
    engine::Connection b = Enemy::onPassedAway.Connect([this](Vector2 p) { deaths.push_back(p); });
    engine::Connection c = Enemy::onBossPassedAway.Connect([this](Vector2 p) { bossDeaths.push_back(p); });
    std::vector<std::string> defeats;
    engine::Connection d =
        Enemy::onDefeated.Connect([this](const std::string& kind) { defeats.push_back(kind); });
};

// The log is declared after the world and so is destroyed before it: nothing raised while the
// world is torn down is written to it.
struct Enemies : ::testing::Test {
    EnemyTestWorld world;
    EventLog events;

    // A still melee enemy at (3, 1), far from the player at the origin.
    MeleeEnemy& StillEnemy(int maxHealth) {
        // Each call makes new data whose moveSpeed is 0, which is what keeps the enemy still.
        EnemyData& kind = world.Kind(EnemyKind::Melee);
        kind.maxHealth = maxHealth;
        return world.Spawn<MeleeEnemy>(kind, {3.f, 1.f});
    }
    // Root objects left by dead enemies.
    int LiveBursts() {
        int count = 0;
        for (engine::ParticleSystem* p : world.scene().FindObjectsOfType<engine::ParticleSystem>()) {
            // A burst still attached to its enemy has a parent and isn't counted, nor are the
            // systems below a detached burst. The plain kind has two particle colours, yet one
            // death counts as 1.
            if (!p->transform().parent() && p->isAlive()) ++count;
        }
        return count;
    }
};

TEST_F(Enemies, DamageLowersHealthAndRaisesTheEventsKillingOnlyAtZero) {
    struct Case {
        const char* what;
        int maxHealth;
        int damage;
        bool critical;
        int healthLeft;
        bool dies;
    };
    const Case cases[] = {
        {"overkill clips the health to 0 but reports the full damage", 4, 10, false, 0, true},
        {"a critical hit that leaves health", 10, 3, true, 7, false},
        {"exactly the health left", 5, 5, true, 0, true},
    };
    world.MakePlayer({0.f, 0.f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log gathers over all cases, so the lists with exact counts start empty each time.
        // bossDeaths needs no clearing, as no melee enemy may ever add to it.
        events.damages.clear();
        events.deaths.clear();
        events.defeats.clear();
        MeleeEnemy& enemy = StillEnemy(c.maxHealth);
        engine::Ref<MeleeEnemy> alive(enemy);
        world.Step();

        // With 4 health and 10 damage the health stops at 0 while the event still says 10. The
        // enemy can be read after a deadly hit because it is only removed during the next step.
        enemy.TakeDamage(c.damage, c.critical);
        EXPECT_EQ(enemy.health(), c.healthLeft);
        ASSERT_EQ(events.damages.size(), 1u);
        EXPECT_EQ(events.damages[0].damage, c.damage);
        EXPECT_EQ(events.damages[0].position, Vector2(3.f, 1.f));
        EXPECT_EQ(events.damages[0].critical, c.critical);
        EXPECT_EQ(events.deaths.size(), c.dies ? 1u : 0u);
        EXPECT_TRUE(events.bossDeaths.empty());
        // This Kind call adds one more data entry just to read the name, which is the same for
        // every plain melee kind.
        EXPECT_EQ(events.defeats, c.dies ? std::vector<std::string>{world.Kind(EnemyKind::Melee).Name}
                                         : std::vector<std::string>{});
        // A second hit in the same frame counts only while the enemy lives.
        enemy.TakeDamage(1, false);
        // The survivor goes from 7 to 6 and reports a second time; a dead enemy ignores the hit,
        // so no death or defeat is counted twice.
        EXPECT_EQ(events.damages.size(), c.dies ? 1u : 2u);
        EXPECT_EQ(events.deaths.size(), c.dies ? 1u : 0u);
        EXPECT_EQ(events.defeats.size(), c.dies ? 1u : 0u);
        world.Step();
        EXPECT_EQ(static_cast<bool>(alive), !c.dies);
        // Removes the survivor silently, so the next case starts without enemies.
        if (alive) alive->PassAwayAfterWave();
        world.Step();
    }
}

TEST_F(Enemies, DeathAtTheEndOfAWaveRaisesNothingButLeavesItsBurstBehind) {
    world.MakePlayer({0.f, 0.f});
    MeleeEnemy& enemy = StillEnemy(10);
    engine::Ref<MeleeEnemy> alive(enemy);
    world.Step();
    enemy.PassAwayAfterWave();
    world.Step();

    EXPECT_FALSE(alive);
    EXPECT_TRUE(events.damages.empty());
    EXPECT_TRUE(events.deaths.empty());
    EXPECT_TRUE(events.bossDeaths.empty());
    EXPECT_TRUE(events.defeats.empty()) << "the wave's end defeats no one";
    EXPECT_EQ(LiveBursts(), 1);
    // The burst removes itself once its particles are gone.
    world.StepSeconds(2.f);
    EXPECT_EQ(LiveBursts(), 0);
    // The search includes inactive objects, so the burst must be destroyed and not merely switched
    // off or finished.
    EXPECT_TRUE(world.scene().FindObjectsOfType<engine::ParticleSystem>(true).empty());
}

// MakePlayer is left out on purpose. One step is enough for the enemy to look, warn once and go,
// and since nobody defeated it no death is reported.
TEST_F(Enemies, WithoutAPlayerAnEnemyWarnsAndRemovesItself) {
    MeleeEnemy& enemy = StillEnemy(10);
    engine::Ref<MeleeEnemy> alive(enemy);
    world.Step();
    EXPECT_EQ(world.harness().logs().Count("No player found, Auto-destroying..."), 1);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(events.deaths.empty());
}

// A walking enemy: the spawn marker pulses for 2.4 s (scaled), the body hidden, the
// collider off and no step taken; then body on, marker off, collider on, and it walks.
TEST_F(Enemies, TheSpawnSequenceHoldsEverythingFor2Point4ScaledSeconds) {
    world.MakePlayer({0.f, 0.f});
    EnemyData& kind = world.Kind(EnemyKind::Melee);
    kind.moveSpeed = 1.f;
    MeleeEnemy& enemy = world.Spawn<MeleeEnemy>(kind, {5.f, 0.f});
    engine::Transform& marker = enemy.spawnIndicator->transform();
    const float startScale = marker.localScale().x;
    world.Step();  // the first frame starts the sequence

    // A pause in the middle holds it.
    world.StepSeconds(1.f);
    // At scale 0 five real seconds pass. Were the sequence timed in real seconds it would be over
    // by now, and the first check in the loop would fail.
    engine::Time::SetTimeScale(0.f);
    world.StepSeconds(5.f);
    engine::Time::SetTimeScale(1.f);

    float largest = startScale;
    // Of the 2.4 s, 1 s has gone by, leaving 1.4 s or 70 frames. Stopping 2 short gives 68, the
    // last of them at about 2.36 s, so rounding can't push the loop past the end.
    const int spawningFrames = static_cast<int>(1.4f / EnemyTestWorld::kFrame) - 2;
    for (int i = 0; i < spawningFrames; ++i) {
        world.Step();
        largest = std::max(largest, marker.localScale().x);
        ASSERT_FALSE(enemy.renderer->enabled()) << "frame " << i;
        ASSERT_TRUE(enemy.spawnIndicator->enabled());
        ASSERT_FALSE(enemy.collider->enabled());
        ASSERT_EQ(enemy.transform().position().x, 5.f);
    }
    // The scale is sampled once a frame and may miss the exact peak, hence the tolerance.
    EXPECT_NEAR(largest, startScale * Enemy::kPulseScale, 0.01f);

    // Four frames carry the time from about 2.36 s to 2.44 s, just past the end, with a little
    // left over for walking.
    world.Step(4);
    EXPECT_TRUE(enemy.renderer->enabled());
    EXPECT_FALSE(enemy.spawnIndicator->enabled());
    EXPECT_TRUE(enemy.collider->enabled());
    EXPECT_FLOAT_EQ(marker.localScale().x, startScale);
    EXPECT_LT(enemy.transform().position().x, 5.f);
    EXPECT_EQ(enemy.movement()->player().get(), enemy.player().get());
}

// In the first case the player is 5 units away and the step is 2 x 0.5 = 1 unit, so the move is
// (3, 4) / 5 = (0.6, 0.8). On the player there is no direction to normalise, and the position must
// stay as it is.
TEST_F(Enemies, FollowPlayerStepsStraightTowardThePlayer) {
    struct Case {
        const char* what;
        Vector2 enemy;
        Vector2 player;
        float speed;
        float scaledFrame;
        Vector2 expected;
    };
    const Case cases[] = {
        {"speed 2 for half a second is one unit", {0.f, 0.f}, {3.f, 4.f}, 2.f, 0.5f, {0.6f, 0.8f}},
        {"straight down", {1.f, 5.f}, {1.f, -5.f}, 4.f, 0.25f, {1.f, 4.f}},
        {"on the player it stays", {2.f, 2.f}, {2.f, 2.f}, 3.f, 0.5f, {2.f, 2.f}},
        {"a paused frame does not move", {0.f, 0.f}, {3.f, 0.f}, 2.f, 0.f, {0.f, 0.f}},
    };
    Player& player = world.MakePlayer({0.f, 0.f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& object = world.scene().CreateGameObject("Mover");
        // Starts at z 2 while the player is at z 0; the check below wants z 0 even in the cases
        // where x and y don't change.
        object.transform().SetPosition(engine::Vector3(c.enemy, 2.f));
        auto& movement = object.AddComponent<EnemyMovement>();
        movement.moveSpeed = c.speed;
        movement.StorePlayer(player);
        player.transform().SetPosition(engine::Vector3(c.player, 0.f));

        // The frame's scaled step is the real frame (at most 0.1 s) times the time scale.
        engine::Time::SetTimeScale(c.scaledFrame / 0.1f);
        world.harness().Step(1, 0.1f);
        engine::Time::SetTimeScale(1.f);
        // Uses the delta of the frame just stepped, so putting the scale back to 1 doesn't alter
        // it. One call gives the whole expected move, which shows that the component doesn't walk
        // by itself during the step.
        movement.FollowPlayer();

        const engine::Vector3 p = object.transform().position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
        EXPECT_EQ(p.z, 0.f);
        world.scene().DestroyImmediate(object);
    }
}

TEST_F(Enemies, TheCentreIsThePositionPlusTheColliderOffset) {
    world.MakePlayer({0.f, 0.f});
    MeleeEnemy& enemy = StillEnemy(10);
    enemy.collider->SetOffset({0.25f, -0.5f});
    // (3, 1) + (0.25, -0.5) = (3.25, 0.5). These values are exact in binary, so plain equality
    // works.
    EXPECT_EQ(enemy.GetCenter(), Vector2(3.25f, 0.5f));
}

}  // namespace
