/*
 * Checks how a range enemy divides its time between walking and shooting, and which way it faces.
 * Shots are read from the number of active bullets in the attack's pool, which works because the
 * player has no body to end a bullet's flight early. Build only spawns the enemy, so a test either
 * steps through the spawn sequence itself or calls FinishSpawning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/RangeEnemy.h"
#include "game/enemies/RangeEnemyAttack.h"
#include "game/player/Player.h"
#include "tests/game/enemies/EnemyTestWorld.h"

namespace {

using engine::Vector2;

struct RangeEnemies : ::testing::Test {
    EnemyTestWorld world;
    Player* player = nullptr;
    RangeEnemy* enemy = nullptr;

    // An enemy at the origin shooting twice a second within a radius of 4; the player has
    // no body, so bullets never come back early.
    void Build(Vector2 playerPosition, float moveSpeed = 0.f) {
        player = &world.MakePlayer(playerPosition);
        EnemyData& kind = world.Kind(EnemyKind::Range);
        kind.attackFrequency = 2.f;
        kind.playerDetectionRadius = 4.f;
        kind.moveSpeed = moveSpeed;
        enemy = &world.Spawn<RangeEnemy>(kind, {0.f, 0.f});
    }
    int Fired() const { return enemy->attack()->bulletPool()->CountActive(); }
};

TEST_F(RangeEnemies, FiresOnTheFirstActiveFrameInRangeThenEveryDelay) {
    Build({3.f, 0.f});
    world.Step();
    std::vector<float> shots;
    for (int frame = 0; frame < 250; ++frame) {
        // Counted just before the step, so bullets that went back to the pool in earlier frames
        // don't hide a new shot.
        const int before = Fired();
        world.Step();
        if (Fired() > before) shots.push_back(engine::Time::time());
        // Frame 114 ends at 116 x 0.02 = 2.32 s, still inside the 2.4 s of spawning.
        if (frame < 115) {
            ASSERT_TRUE(shots.empty()) << "fired while spawning, frame " << frame;
        }
    }
    // Spawning lasts 2.4 s; 2.6 s of shooting after that.
    ASSERT_GE(shots.size(), 5u);
    // Unlike the melee enemy, it doesn't wait a whole delay before its first attack.
    EXPECT_NEAR(shots[0], 2.4f, 0.05f);
    for (size_t i = 1; i < shots.size(); ++i)
        EXPECT_NEAR(shots[i] - shots[i - 1], 0.5f, EnemyTestWorld::kFrame + 1e-4f);
    // Standing still while shooting.
    EXPECT_EQ(enemy->transform().position(), engine::Vector3(0.f));
}

TEST_F(RangeEnemies, OutOfRangeItWalksWithoutShootingAndItsTimerWaits) {
    Build({9.f, 0.f}, 1.f);
    world.FinishSpawning();
    const float timer = enemy->attack()->attackTimer();
    world.StepSeconds(1.f);
    EXPECT_EQ(Fired(), 0);
    // Exact equality: out of range the timer doesn't advance at all, so walking doesn't charge a
    // shot.
    EXPECT_EQ(enemy->attack()->attackTimer(), timer);
    EXPECT_NEAR(enemy->transform().position().x, 1.f, 0.05f);
    // It stops at its radius and shoots.
    world.StepSeconds(5.f);
    // The player is at 9 and the radius is 4, so it halts at 5. Without the stop, 6 s at speed 1
    // would have taken it to about 6.
    EXPECT_NEAR(enemy->transform().position().x, 5.f, 0.05f);
    EXPECT_GT(Fired(), 0);
}

TEST_F(RangeEnemies, ItFacesThePlayerBySignOfItsXScale) {
    struct Case {
        const char* what;
        Vector2 player;
        float scaleX;
    };
    const Case cases[] = {
        {"player to the right", {2.f, 0.f}, 1.f},
        {"player to the left", {-2.f, 1.f}, -1.f},
        {"player straight above (equal x)", {0.f, 2.f}, -1.f},
        {"player to the right out of range", {9.f, 0.f}, 1.f},
    };
    Build({2.f, 0.f});
    world.FinishSpawning();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both are placed anew in each case, so the sign depends only on this case's player
        // position.
        enemy->transform().SetPosition(engine::Vector3(0.f));
        player->transform().SetPosition(engine::Vector3(c.player, 0.f));
        world.Step();
        // The plain kind has size 1, so turning changes only the sign of x while y and z stay 1.
        // Facing follows the player even out of range, as the last case shows.
        EXPECT_EQ(enemy->transform().localScale(), engine::Vector3(c.scaleX, 1.f, 1.f));
    }
}

}  // namespace
