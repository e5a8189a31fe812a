/*
 * Checks when a melee enemy strikes and that it keeps walking while it does. Strikes aren't
 * observed directly: StrikeTimes steps frame by frame and takes each rise in the player's lost
 * health as one. Build has to come first, because it waits out the spawn sequence and records the
 * health lost so far.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "game/enemies/MeleeEnemy.h"
#include "game/player/Player.h"
#include "tests/game/enemies/EnemyTestWorld.h"

namespace {

using engine::Vector2;

struct MeleeEnemies : ::testing::Test {
    EnemyTestWorld world;
    Player* player = nullptr;
    MeleeEnemy* enemy = nullptr;
    // Carried over between StrikeTimes calls, so a strike is reported once.
    float lastHealthLost = 0.f;

    // A still enemy striking 2 times a second for 3 damage within a radius of 1.
    void Build(Vector2 playerPosition) {
        player = &world.MakePlayer(playerPosition);
        EnemyData& kind = world.Kind(EnemyKind::Melee);
        kind.attackFrequency = 2.f;
        kind.damage = 3;
        kind.playerDetectionRadius = 1.f;
        enemy = &world.Spawn<MeleeEnemy>(kind, {0.f, 0.f});
        world.FinishSpawning();
        lastHealthLost = world.HealthLost();
    }
    // Steps frames and gives the times (scaled, since the call) of every strike.
    std::vector<float> StrikeTimes(float seconds) {
        std::vector<float> times;
        const float start = engine::Time::time();
        while (engine::Time::time() - start < seconds) {
            world.Step();
            if (world.HealthLost() > lastHealthLost) {
                // Exactly one strike's damage: two in the same frame would show as 6 and fail.
                EXPECT_FLOAT_EQ(world.HealthLost() - lastHealthLost, 3.f);
                times.push_back(engine::Time::time() - start);
                lastHealthLost = world.HealthLost();
            }
        }
        return times;
    }
};

TEST_F(MeleeEnemies, WithinItsRadiusItStrikesEveryAttackDelay) {
    Build({0.6f, 0.6f});  // 0.85 away
    EXPECT_FLOAT_EQ(enemy->attackDelay(), 0.5f);
    const std::vector<float> times = StrikeTimes(3.f);
    ASSERT_GE(times.size(), 5u);
    // The first strike waits a whole delay after the enemy became active.
    EXPECT_GE(times[0], 0.5f - 0.06f);
    for (size_t i = 1; i < times.size(); ++i) {
        const float interval = times[i] - times[i - 1];
        // The timer is checked once a frame, so a strike is never early and at most one frame
        // late.
        EXPECT_GE(interval, 0.5f - 1e-4f) << "strike " << i;
        EXPECT_LE(interval, 0.5f + EnemyTestWorld::kFrame + 1e-4f) << "strike " << i;
    }
}

TEST_F(MeleeEnemies, AReadyEnemyStrikesTheFrameThePlayerComesWithinItsRadius) {
    Build({4.f, 0.f});
    EXPECT_TRUE(StrikeTimes(2.f).empty());
    // Ready long ago: the timer stopped at the delay.
    EXPECT_GE(enemy->attackTimer(), enemy->attackDelay());
    // After 2 s out of range a timer that ran on would be near 2 s, not 0.5 s.
    EXPECT_LT(enemy->attackTimer(), enemy->attackDelay() + 0.05f);

    player->transform().SetPosition(engine::Vector3(1.f, 0.f, 0.f));  // exactly on the radius
    // The window is shorter than the 0.5 s delay, so only the strike that was waiting fits in it.
    const std::vector<float> times = StrikeTimes(0.3f);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], EnemyTestWorld::kFrame, 1e-4f);
    EXPECT_LT(enemy->attackTimer(), enemy->attackDelay());
}

TEST_F(MeleeEnemies, ItWalksIntoThePlayerWhetherItStrikesOrNot) {
    player = &world.MakePlayer({3.f, 0.f});
    EnemyData& kind = world.Kind(EnemyKind::Melee);
    kind.moveSpeed = 2.f;
    enemy = &world.Spawn<MeleeEnemy>(kind, {0.f, 0.f});
    world.FinishSpawning();
    const float start = enemy->transform().position().x;
    EXPECT_LT(start, 0.1f);
    world.StepSeconds(0.5f);
    // Speed 2 for 0.5 s is 1 unit; the tolerance is two frames of walking, 0.08.
    EXPECT_NEAR(enemy->transform().position().x - start, 1.f, 2.f * 2.f * EnemyTestWorld::kFrame);
    world.StepSeconds(2.f);
    // Another 2 s at speed 2 could cover 4 units, but the enemy stops on the player without
    // overshooting. It also didn't halt at x = 2, where the player first came within its radius of
    // 1.
    EXPECT_NEAR(enemy->transform().position().x, 3.f, 1e-4f);
    EXPECT_GT(world.HealthLost(), 0.f);
}

}  // namespace
