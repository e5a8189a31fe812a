/*
 * Fires enemy bullets by hand and checks their launch, their single hit, their lifetime and their
 * return to the pool. Build sets up a player and a shooter, Fire makes a shot and hands back the
 * bullet, and stepping the world moves it. A Ref tells whether a bullet still exists, while
 * activeSelf and the pool's counts tell whether it is idle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/RangeEnemy.h"
#include "game/enemies/RangeEnemyAttack.h"
#include "game/player/Player.h"
#include "tests/game/enemies/EnemyTestWorld.h"

namespace {

using engine::Vector2;

struct EnemyBullets : ::testing::Test {
    EnemyTestWorld world;
    Player* player = nullptr;
    RangeEnemyAttack* attack = nullptr;

    // A shooter at the origin that never shoots by itself (the player is out of range);
    // its bullets fly at 5 units a second for 4 damage.
    void Build(Vector2 playerPosition, bool playerBody) {
        player = &world.MakePlayer(playerPosition, playerBody);
        EnemyData& kind = world.Kind(EnemyKind::Range);
        // Far below the 2 or 20 units at which the tests place the player, so shots come only from
        // Fire.
        kind.playerDetectionRadius = 0.1f;
        kind.damage = 4;
        RangeEnemy& enemy = world.Spawn<RangeEnemy>(kind, {0.f, 0.f});
        world.Step();
        // A plain pointer, good only while the shooter lives; pool() reads through it and must not
        // be called after the shooter is destroyed.
        attack = enemy.attack().get();
    }
    EnemyBullet& Fire(Vector2 direction) {
        attack->InstantShoot(direction);
        std::vector<EnemyBullet*> flying = world.scene().FindObjectsOfType<EnemyBullet>();
        EXPECT_FALSE(flying.empty());
        return *flying.back();
    }
    const engine::PrefabPool<EnemyBullet>& pool() const { return *attack->bulletPool(); }
};

TEST_F(EnemyBullets, ShootStoresTheDamageTurnsAlongTheDirectionAndTiltsAShotStraightLeft) {
    struct Case {
        const char* what;
        Vector2 direction;
        Vector2 velocity;
    };
    // The tilt adds 0.01 to the direction's y before scaling by the speed of 5: 0 becomes 0.05,
    // and -0.0141 + 0.01 = -0.0041 becomes -0.0205. The direction is not brought back to unit
    // length, so x stays at exactly 5 times its input.
    const Case cases[] = {
        {"straight left is tilted up a little", {-1.f, 0.f}, {-5.f, 0.05f}},
        {"nearly straight left too", {-0.9999f, -0.0141f}, {-4.9995f, -0.0205f}},
        {"straight right is not", {1.f, 0.f}, {5.f, 0.f}},
        {"up-left is not", {-0.6f, 0.8f}, {-3.f, 4.f}},
    };
    Build({20.f, 0.f}, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyBullet& bullet = Fire(c.direction);
        EXPECT_EQ(bullet.damage(), 4);
        const Vector2 velocity = bullet.GetComponent<engine::Rigidbody2D>()->velocity();
        EXPECT_NEAR(velocity.x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(velocity.y, c.velocity.y, 1e-4f);
        const Vector2 right = engine::ToVector2(bullet.transform().right());
        // The dot product of two unit vectors is 1 when they point the same way, which avoids
        // comparing angles around 180 degrees. No frame has run since the shot, so the spin has
        // not turned the bullet yet.
        EXPECT_NEAR(glm::dot(right, engine::Normalized(velocity)), 1.f, 1e-5f);
        EXPECT_FLOAT_EQ(bullet.GetComponent<engine::Rigidbody2D>()->angularVelocity(), 90.f);
    }
}

TEST_F(EnemyBullets, ABulletHitsThePlayerOnceAndGoesBackToThePoolOnce) {
    Build({2.f, 0.f}, true);
    EnemyBullet& bullet = Fire({1.f, 0.f});
    engine::Ref<EnemyBullet> alive(bullet);
    // At 5 units a second the 2 units to the player take at most 0.4 s.
    world.StepSeconds(1.f);

    EXPECT_FLOAT_EQ(world.HealthLost(), 4.f);
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_EQ(pool().CountInactive(), 1);
    // Its 5 s release was called off: nothing is released twice.
    world.StepSeconds(6.f);
    EXPECT_EQ(pool().CountInactive(), 1);
    EXPECT_EQ(pool().CountAll(), 1);
    EXPECT_EQ(world.harness().logs().CountAtLevel(engine::LogLevel::Error), 0);
    EXPECT_FLOAT_EQ(world.HealthLost(), 4.f);
    EXPECT_TRUE(alive);

    // Handed out again it is whole: still, collider on, a fresh life.
    EnemyBullet& again = Fire({0.f, 1.f});
    EXPECT_EQ(&again, &bullet);
    EXPECT_TRUE(again.GetComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(again.transform().position(), attack->shootingPoint->position());
}

TEST_F(EnemyBullets, AMissLivesFiveScaledSecondsFromItsHandOut) {
    Build({2.f, 0.f}, true);
    // Time passes before the shot, so a life counted from anything earlier would end too soon.
    world.StepSeconds(1.f);
    EnemyBullet& bullet = Fire({-1.f, 0.f});
    world.StepSeconds(2.f);
    // A pause does not count.
    engine::Time::SetTimeScale(0.f);
    world.StepSeconds(3.f);
    engine::Time::SetTimeScale(1.f);
    // Scaled time since the shot comes to 2 + 2.9 = 4.9 s, short of 5; the next 0.15 brings it to
    // 5.05.
    world.StepSeconds(2.9f);
    EXPECT_TRUE(bullet.gameObject().activeSelf());
    world.StepSeconds(0.15f);
    EXPECT_FALSE(bullet.gameObject().activeSelf());
    EXPECT_EQ(pool().CountInactive(), 1);
    EXPECT_FLOAT_EQ(world.HealthLost(), 0.f);
}

TEST_F(EnemyBullets, BulletsOutliveTheirShooterAndThenRemoveThemselves) {
    Build({2.f, 0.f}, true);
    EnemyBullet& hit = Fire({1.f, 0.f});
    EnemyBullet& miss = Fire({-1.f, 0.f});
    engine::Ref<EnemyBullet> hitAlive(hit), missAlive(miss);
    attack->gameObject().scene().Destroy(attack->gameObject());
    world.Step();
    EXPECT_TRUE(hitAlive);
    EXPECT_TRUE(missAlive);

    world.StepSeconds(1.f);
    EXPECT_FLOAT_EQ(world.HealthLost(), 4.f);
    // Unlike a bullet whose shooter lives, this one is destroyed after its hit, so its Ref turns
    // empty.
    EXPECT_FALSE(hitAlive);
    EXPECT_TRUE(missAlive);
    // Together with the second above this makes 5.5 s, past the 5 s life.
    world.StepSeconds(4.5f);
    EXPECT_FALSE(missAlive);
}

}  // namespace
