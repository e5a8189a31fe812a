// The templates made from the shipped enemy kinds, and the boss's attack animation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/PhysicsLayers.h"
#include "game/content/ContentLibrary.h"
#include "game/enemies/BossAnimations.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyMovement.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/MeleeEnemy.h"
#include "game/enemies/RangeEnemy.h"
#include "game/enemies/RangeEnemyAttack.h"
#include "game/enemies/Zoomby.h"
#include "game/stats/StageData.h"
#include "game/waves/StageWaves.h"
#include "tests/game/content/ContentTree.h"
#include "tests/game/enemies/EnemyTestWorld.h"

namespace {

// Runs its tests on the content the game ships instead of values made up in the test. The root is
// set before the library is reset, so what ContentLibrary::Current() hands out afterwards belongs
// to that content. The world is a member, so it already exists when SetUp runs.
class ShippedEnemies : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(ContentTree::ShippedContent());
        ContentLibrary::Reset();
    }
    void TearDown() override {
        // The scene still points into the library: the next harness replaces it.
        engine::Resources::ResetRoot();
    }
    EnemyTestWorld world;
};

// Asks the object for its runtime class instead of comparing EnemyData fields, so a template that
// adds the wrong behaviour is noticed even when its data is right. A value outside the three kinds
// matches nothing and gives false.
bool IsKind(const Enemy& enemy, EnemyKind kind) {
    switch (kind) {
        case EnemyKind::Melee: return dynamic_cast<const MeleeEnemy*>(&enemy) != nullptr;
        case EnemyKind::Range: return dynamic_cast<const RangeEnemy*>(&enemy) != nullptr;
        case EnemyKind::Boss: return dynamic_cast<const Zoomby*>(&enemy) != nullptr;
    }
    return false;
}

// Shared by enemies and their bullets, which both need a kinematic body and a trigger circle. An
// ASSERT here returns from this helper only: it guards the dereference after it, while the calling
// test runs on.
void ExpectTriggerBody(const engine::GameObject& object, int layer, float radius) {
    EXPECT_EQ(object.layer(), layer);
    const auto* rig = object.GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->bodyType(), engine::RigidbodyType2D::Kinematic);
    const auto* circle = object.GetComponent<engine::CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->isTrigger());
    EXPECT_FLOAT_EQ(circle->radius(), radius);
}

TEST_F(ShippedEnemies, EveryKindBuildsItsBehaviourBodyMarkerAndBurstFromItsValues) {
    // An enemy that finds no player removes itself, so the player has to be there before the first
    // spawn.
    world.MakePlayer({0.f, 0.f});
    const std::vector<const EnemyData*>& kinds = ContentLibrary::Current().Enemies();
    // Pins the number of shipped kinds, and keeps the loop from passing on an empty list. Adding
    // or removing a kind means changing it.
    ASSERT_EQ(kinds.size(), 7u);
    for (const EnemyData* kind : kinds) {
        SCOPED_TRACE(kind->Name);
        Enemy& enemy = world.Spawn(*kind, {0.f, 0.f});
        EXPECT_TRUE(IsKind(enemy, kind->kind));
        EXPECT_EQ(enemy.gameObject().name(), kind->Name);
        EXPECT_EQ(enemy.maxHealth, kind->maxHealth);
        EXPECT_EQ(enemy.playerDetectionRadius, kind->playerDetectionRadius);
        ExpectTriggerBody(enemy.gameObject(), PhysicsLayers::Enemy, kind->colliderRadius);
        // No frame has run since the spawn, so these are the template's own starting values:
        // collider and body sprite off, marker on. The spawn sequence later swaps all three.
        EXPECT_FALSE(enemy.collider->enabled());

        ASSERT_TRUE(enemy.renderer);
        EXPECT_EQ(enemy.renderer->sprite, kind->Sprite);
        EXPECT_FALSE(enemy.renderer->enabled());
        ASSERT_TRUE(enemy.spawnIndicator);
        EXPECT_EQ(enemy.spawnIndicator->sprite, EnemyTemplates::kSpawnMarkerSprite);
        EXPECT_TRUE(enemy.spawnIndicator->enabled());

        ASSERT_TRUE(enemy.passAwayParticles);
        const auto bursts =
            enemy.passAwayParticles->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
        // One particle system per authored colour, compared in order. The size is asserted first
        // because the loop indexes both lists with i.
        ASSERT_EQ(bursts.size(), kind->particleColors.size());
        for (size_t i = 0; i < bursts.size(); ++i) EXPECT_EQ(bursts[i]->startColor, kind->particleColors[i]);

        const auto* movement = enemy.GetComponent<EnemyMovement>();
        if (kind->kind == EnemyKind::Boss) {
            EXPECT_EQ(movement, nullptr);  // it walks by itself, not after the player
        } else {
            ASSERT_NE(movement, nullptr);
            EXPECT_EQ(movement->moveSpeed, kind->moveSpeed);
        }
        // The boss and the range kinds share RangeEnemyAttack, so both go through the same bullet
        // checks.
        if (kind->kind != EnemyKind::Melee) {
            const auto* attack = enemy.GetComponent<RangeEnemyAttack>();
            ASSERT_NE(attack, nullptr);
            EXPECT_EQ(attack->damage, kind->damage);
            ASSERT_TRUE(attack->bulletPrefab);
            // The prefab is checked through an instance of it, as that is what flies in play. The
            // instance is destroyed at the end of the block so that it doesn't linger into the
            // next kind.
            EnemyBullet& bullet = world.scene().Instantiate(attack->bulletPrefab, nullptr);
            ExpectTriggerBody(bullet.gameObject(), PhysicsLayers::EnemyBullet, kind->bullet.radius);
            EXPECT_EQ(bullet.moveSpeed, kind->bullet.moveSpeed);
            EXPECT_EQ(bullet.GetComponent<engine::SpriteRenderer>()->sprite, kind->bullet.sprite);
            world.scene().DestroyImmediate(bullet.gameObject());
        }
        // Clears this enemy away without raising its death events; the step lets the removal
        // happen before the next kind is spawned.
        enemy.PassAwayAfterWave();
        world.Step();
    }
}

// Every segment of the stage spawns the kind it names.
TEST_F(ShippedEnemies, EveryWaveSegmentSpawnsTheEnemyItNames) {
    world.MakePlayer({0.f, 0.f});
    const StageData& stage = ContentLibrary::Current().Stage();
    const std::vector<Wave> waves = StageWaves::Build(stage);
    // The authored stage and the built waves are walked in parallel with the same w and s, so
    // their sizes must agree first.
    ASSERT_EQ(waves.size(), stage.waves.size());
    for (size_t w = 0; w < waves.size(); ++w) {
        for (size_t s = 0; s < waves[w].segments.size(); ++s) {
            // The name comes from the authored stage and the prefab from the built waves, so a
            // segment tied to the wrong kind shows up as a mismatch.
            const std::string& name = stage.waves[w].segments[s].prefab;
            SCOPED_TRACE(stage.waves[w].name + ": " + name);
            ASSERT_TRUE(waves[w].segments[s].prefab);
            Enemy& enemy = world.scene().Instantiate(waves[w].segments[s].prefab, engine::Vector3(0.f));
            EXPECT_EQ(enemy.gameObject().name(), name);
            EXPECT_TRUE(IsKind(enemy, ContentLibrary::Current().FindEnemy(name)->kind));
            // Removed at once, without a step, so no spawned enemy lives through a frame.
            world.scene().DestroyImmediate(enemy.gameObject());
        }
    }
}

TEST(BossAnimations, TheAttackFiresOneEventPerShotAndClosesWithSetIdleState) {
    struct Case {
        int shots;
        float interval;
    };
    // A single shot is the edge case where the interval places no further shot. Three shots 0.5 s
    // apart fire at kWindUp, kWindUp + 0.5 and kWindUp + 1.0; the sixteenth at 0.15 s comes 2.25 s
    // after kWindUp.
    for (const Case c : {Case{1, 0.2f}, Case{3, 0.5f}, Case{16, 0.15f}}) {
        SCOPED_TRACE(std::to_string(c.shots) + " shots");
        const auto clip = BossAnimations::Attack(c.shots, c.interval);
        EXPECT_FALSE(clip->loop);
        // The extra event is the closing one: 16 shots make 17 events.
        ASSERT_EQ(clip->events.size(), static_cast<size_t>(c.shots) + 1);
        for (int i = 0; i < c.shots; ++i) {
            EXPECT_EQ(clip->events[i].function, "Attack");
            EXPECT_NEAR(clip->events[i].time, BossAnimations::kWindUp + static_cast<float>(i) * c.interval,
                        1e-5f);
        }
        EXPECT_EQ(clip->events.back().function, "SetIdleState");
        EXPECT_FLOAT_EQ(clip->events.back().time, clip->length());
        // Strictly later than the last shot, so the return to idle can't come before it or share
        // its time.
        EXPECT_GT(clip->events.back().time, clip->events[c.shots - 1].time);
    }
    EnemyData boss;
    boss.attackShots = 4;
    boss.attackShotInterval = 0.25f;
    const auto controller = BossAnimations::Make(boss);
    for (const char* state : {"Idle", "Move", "Attack"})
        EXPECT_NE(controller->FindState(state), nullptr) << state;
    EXPECT_EQ(controller->defaultState(), "Idle");
    // Idle and Move last as long as the boss stays in them, so they loop, while the attack clip
    // above plays once.
    EXPECT_TRUE(controller->FindState("Idle")->clip->loop);
    EXPECT_TRUE(controller->FindState("Move")->clip->loop);
}

}  // namespace
