/*
 * Plays the boss Zoomby through its states in a small test world: spawning, idling, walking to a
 * target, firing a fan of shots, showing damage and dying. The tests call Build first and
 * FinishSpawning afterwards, because until then the boss sits in State::None with its health bar
 * hidden. From there time moves only by stepping the world, either a fixed number of frames or
 * until a wanted state is reached. The results are read from the boss's accessors, its bar, text
 * and animator, the counted log lines and the static Enemy events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/drops/Candy.h"
#include "game/drops/Cash.h"
#include "game/drops/Chest.h"
#include "game/drops/DropManager.h"
#include "game/drops/DropsBuilder.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/MeleeEnemy.h"
#include "game/enemies/RangeEnemyAttack.h"
#include "game/enemies/Zoomby.h"
#include "game/player/Player.h"
#include "tests/game/enemies/EnemyTestWorld.h"

namespace {

using engine::Vector2;

struct Bosses : ::testing::Test {
    EnemyTestWorld world;
    EnemyData* kind = nullptr;
    Zoomby* boss = nullptr;

    // A 500-health boss idling at most 3 s and walking at 2 units a second; the player has
    // no body, so every bullet of a fan stays out.
    void Build(int shots = 8) {
        world.MakePlayer({0.f, 8.f});
        // The kind's numbers are set before the boss is spawned from it, and the pointer is kept
        // so that a test can compare against them later, as the fan test does with the bullet
        // speed.
        kind = &world.Kind(EnemyKind::Boss);
        kind->maxHealth = 500;
        kind->maxIdleDuration = 3.f;
        kind->moveSpeed = 2.f;
        kind->attackShots = shots;
        boss = &world.Spawn<Zoomby>(*kind, {0.f, 0.f});
    }
    // Returns at once if the boss is already in the state, so to catch a second Idle a test has to
    // wait for another state first. The limit counts game seconds: at 0.02 s a frame, 4 s is about
    // 200 steps. When it runs out, the assertion after the loop fails.
    void StepUntil(Zoomby::State state, float limit) {
        for (float waited = 0.f; boss->state() != state && waited < limit; waited += EnemyTestWorld::kFrame)
            world.Step();
        ASSERT_EQ(boss->state(), state);
    }
    // The fan test compares this list with its expected directions index by index, so it relies on
    // the bullets coming back in the order they were fired.
    std::vector<EnemyBullet*> Bullets() { return world.scene().FindObjectsOfType<EnemyBullet>(true); }
};

TEST_F(Bosses, AfterSpawningItShowsFullHealthAndIdlesBetweenOneSecondAndItsLongest) {
    Build();
    EXPECT_FALSE(boss->healthBar->gameObject().activeSelf());
    EXPECT_EQ(boss->state(), Zoomby::State::None);
    world.FinishSpawning();

    EXPECT_TRUE(boss->healthBar->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(boss->healthBar->value(), 1.f);
    EXPECT_EQ(boss->healthText->text, "500 / 500");
    EXPECT_EQ(boss->state(), Zoomby::State::Idle);
    EXPECT_TRUE(boss->animator->IsInState("Idle"));
    EXPECT_GE(boss->idleDuration(), 1.f);
    EXPECT_LE(boss->idleDuration(), 3.f);
    EXPECT_EQ(world.harness().logs().Count("Started Idle"), 1);
    EXPECT_EQ(world.harness().logs().Count("Timer value : 0"), 1);

    // The wait is built on the duration the boss reports, as it can lie anywhere from 1 to 3 s.
    // With 2 s, the boss must still idle at 1.9 s and be moving at 2.05 s.
    const float idle = boss->idleDuration();
    world.StepSeconds(idle - 0.1f);
    EXPECT_EQ(boss->state(), Zoomby::State::Idle);
    world.StepSeconds(0.15f);
    EXPECT_EQ(boss->state(), Zoomby::State::Moving);
    EXPECT_TRUE(boss->animator->IsInState("Move"));
    // Leaving Idle has to clear the timer, otherwise the next state would start with the idle time
    // already on it.
    EXPECT_EQ(boss->timer(), 0.f);
    EXPECT_EQ(world.harness().logs().Count("Started Moving"), 1);
    EXPECT_EQ(world.harness().logs().CountContaining("Target Position : ("), 1);
}

TEST_F(Bosses, ItsTargetsStayInTheMiddleThirdOfTheArena) {
    Build();
    world.FinishSpawning();
    for (int move = 0; move < 5; ++move) {
        StepUntil(Zoomby::State::Moving, 4.f);
        const Vector2 target = boss->targetPosition();
        EXPECT_LE(std::abs(target.x), 12.f);
        EXPECT_LE(std::abs(target.y), 6.f);
        // Getting back to Idle takes the walk and the attack. The longest walk, corner to corner
        // of the 24 by 12 area, is about 26.8 units or 13.4 s at speed 2, which leaves over 6 s
        // for the attack.
        StepUntil(Zoomby::State::Idle, 20.f);
    }
}

TEST_F(Bosses, ThreeUnitsAtSpeedTwoArriveAfterOnePointFiveSecondsAndStartTheAttack) {
    Build();
    world.FinishSpawning();
    StepUntil(Zoomby::State::Moving, 4.f);
    const Vector2 target = boss->targetPosition();
    // Placing the boss 3 units straight below its target fixes the length of the walk whatever the
    // target is: 3 / 2 = 1.5 s, or 75 frames of 0.02 s.
    boss->transform().SetPosition(engine::Vector3(target - Vector2(0.f, 3.f), 0.f));

    world.Step(73);  // 1.46 s
    EXPECT_EQ(boss->state(), Zoomby::State::Moving);
    // 1.46 s at speed 2 covers 2.92 of the 3 units, so 0.08 remain.
    EXPECT_NEAR(glm::distance(engine::ToVector2(boss->transform().position()), target), 0.08f, 1e-3f);
    world.Step(2);  // 1.5 s
    EXPECT_EQ(boss->state(), Zoomby::State::Attacking);
    EXPECT_LT(glm::distance(engine::ToVector2(boss->transform().position()), target), 1e-4f);
    EXPECT_TRUE(boss->animator->IsInState("Attack"));
    // Entering the attack fires nothing by itself; the counter rises only with the shots of the
    // animation.
    EXPECT_EQ(boss->attackCounter(), 0);
    EXPECT_EQ(world.harness().logs().Count("Started Attacking"), 1);
}

// The attack animation fires the shots and hands back to idling; each shot turns 45
// degrees clockwise from straight up.
TEST_F(Bosses, TheAttackAnimationFiresATurningFanThenIdlesAgain) {
    // Eight shots make a full turn, so ten show that the fan carries on past it: shots 8 and 9
    // repeat the directions of shots 0 and 1.
    Build(10);
    world.FinishSpawning();
    StepUntil(Zoomby::State::Attacking, 20.f);
    StepUntil(Zoomby::State::Idle, 5.f);

    const float r = 0.70710678f;
    // Shot i points to (sin, cos) of i times 45 degrees; shot 3, at 135 degrees, gives (0.707,
    // -0.707). Shot 6 carries a y of 0.01, which the tolerance of 1e-4 tells apart from 0.
    const Vector2 expected[] = {{0.f, 1.f}, {r, r},        {1.f, 0.f}, {r, -r},    {0.f, -1.f},
                                {-r, -r},   {-1.f, 0.01f}, {-r, r},    {0.f, 1.f}, {r, r}};
    const std::vector<EnemyBullet*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 10u);
    EXPECT_EQ(boss->attackCounter(), 10);
    for (size_t i = 0; i < bullets.size(); ++i) {
        SCOPED_TRACE("shot " + std::to_string(i));
        // Dividing by the kind's bullet speed leaves the bare direction, so the expected values
        // hold for whatever speed is set.
        const Vector2 velocity =
            bullets[i]->GetComponent<engine::Rigidbody2D>()->velocity() / kind->bullet.moveSpeed;
        EXPECT_NEAR(velocity.x, expected[i].x, 1e-4f);
        EXPECT_NEAR(velocity.y, expected[i].y, 1e-4f);
    }
    // One entry comes from the end of spawning, the other from the end of the attack.
    EXPECT_EQ(world.harness().logs().Count("Started Idle"), 2);
    EXPECT_TRUE(boss->animator->IsInState("Idle"));
}

TEST_F(Bosses, DamageToAnyEnemyRefreshesTheBarWithTheBossesOwnHealth) {
    Build();
    EnemyData& grunt = world.Kind(EnemyKind::Melee);
    MeleeEnemy& other = world.Spawn<MeleeEnemy>(grunt, {5.f, 0.f});
    world.FinishSpawning();

    boss->TakeDamage(150, false);
    EXPECT_FLOAT_EQ(boss->healthBar->value(), 0.7f);
    EXPECT_EQ(boss->healthText->text, "350 / 500");

    // False values are planted in the bar and the text, so only a real refresh can bring back 350
    // / 500 = 0.7 when the other enemy is hit.
    boss->healthBar->SetValue(0.1f);
    boss->healthText->text = "stale";
    other.TakeDamage(1, false);
    EXPECT_FLOAT_EQ(boss->healthBar->value(), 0.7f);
    EXPECT_EQ(boss->healthText->text, "350 / 500");
}

// With a drop manager that leaves a drop and a chest for every ordinary death, the boss
// leaves nothing, while a grunt killed beside it does.
TEST_F(Bosses, KillingTheBossRaisesOnlyTheBossEventLeavesNoDropAndTakesItsBarAlong) {
    int deaths = 0;
    std::vector<Vector2> bossDeaths;
    engine::Connection a = Enemy::onPassedAway.Connect([&](Vector2) { ++deaths; });
    engine::Connection b = Enemy::onBossPassedAway.Connect([&](Vector2 p) { bossDeaths.push_back(p); });
    std::vector<std::string> defeated;
    engine::Connection c =
        Enemy::onDefeated.Connect([&](const std::string& kind) { defeated.push_back(kind); });
    {
        engine::Scene::BuildScope build(world.scene());
        auto& drops = world.scene().CreateGameObject("DropManager").AddComponent<DropManager>();
        drops.candyPrefab = DropsBuilder::CandyPrefab();
        drops.cashPrefab = DropsBuilder::CashPrefab();
        drops.chestPrefab = DropsBuilder::ChestPrefab();
        // The highest possible draw as the chance takes luck out of the chest, which the exact
        // drop count at the end needs.
        drops.chestDropChance = DropManager::kHighestDraw;
    }
    Build();
    MeleeEnemy& grunt = world.Spawn<MeleeEnemy>(world.Kind(EnemyKind::Melee), {-4.f, 3.f});
    world.FinishSpawning();
    // The boss is moved away from its spawn point and from the grunt, so the event's argument
    // proves that it carries the place of death.
    boss->transform().SetPosition(engine::Vector3(2.f, -1.f, 0.f));
    // These references turn false once their objects are destroyed, which the plain boss pointer
    // could not tell. They have to be taken while both still exist.
    engine::Ref<Zoomby> alive(*boss);
    engine::Ref<engine::Slider> bar = boss->healthBar;
    const auto dropsOnTheFloor = [&] {
        return world.scene().FindObjectsOfType<Candy>().size() +
               world.scene().FindObjectsOfType<Cash>().size() +
               world.scene().FindObjectsOfType<Chest>().size();
    };

    // 600 is more than the 500 health, and even so the boss event may come only once.
    boss->TakeDamage(600, true);
    world.Step(2);
    EXPECT_EQ(deaths, 0);
    ASSERT_EQ(bossDeaths.size(), 1u);
    EXPECT_EQ(bossDeaths[0], Vector2(2.f, -1.f));
    EXPECT_EQ(dropsOnTheFloor(), 0u);
    EXPECT_FALSE(alive);
    EXPECT_FALSE(bar);

    grunt.TakeDamage(100, false);
    world.Step();
    EXPECT_EQ(deaths, 1);
    // One candy or cash plus the chest. The sum leaves open which of the two fell.
    EXPECT_EQ(dropsOnTheFloor(), 2u);
    // Both count as defeated, each by the name of its kind.
    EXPECT_EQ(defeated, (std::vector<std::string>{world.Kind(EnemyKind::Boss).Name,
                                                  world.Kind(EnemyKind::Melee).Name}));
}

}  // namespace
