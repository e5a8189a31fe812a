// An enemy keeps plain pointers to its movement and its attack between destructions
// (Enemy::MovementNow): these tests destroy a part under a live enemy and put a new part of
// the same type in its freed block, where a pointer kept too long would find it.
#include <gtest/gtest.h>

#include "engine/core/ObjectArena.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyMovement.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/enemies/MeleeEnemy.h"
#include "game/enemies/RangeEnemy.h"
#include "game/enemies/RangeEnemyAttack.h"
#include "game/player/Player.h"
#include "tests/game/enemies/EnemyTestWorld.h"

namespace {

using engine::Vector2;

int EnemyBulletsAround(engine::Scene& scene) {
    return static_cast<int>(scene.FindObjectsOfType<EnemyBullet>().size());
}

// Whether the enemy still acts through a part: it walks (its x changes) or it fires.
struct Activity {
    float x;
    int bullets;
    bool operator==(const Activity&) const = default;
};

Activity ActivityOf(const Enemy& enemy, engine::Scene& scene) {
    return {enemy.transform().position().x, EnemyBulletsAround(scene)};
}

RangeEnemyAttack& NewAttack(Enemy& enemy, const EnemyData& kind, Player& player) {
    auto& attack = enemy.gameObject().AddComponent<RangeEnemyAttack>();
    attack.bulletPrefab = EnemyTemplates::MakeBullet(kind);
    attack.attackFrequency = kind.attackFrequency;
    attack.StorePlayer(player);
    return attack;
}

EnemyMovement& NewMovement(Enemy& enemy, const EnemyData& kind, Player& player) {
    auto& movement = enemy.gameObject().AddComponent<EnemyMovement>();
    movement.moveSpeed = kind.moveSpeed;
    movement.StorePlayer(player);
    return movement;
}

TEST(EnemyParts, AnEnemyNeverUsesADestroyedPartNorTheNewOneMadeInItsPlace) {
    struct Case {
        const char* what;
        EnemyKind kind;
        Vector2 player;  // the enemy stands at the origin, its radius is 1
        bool attack;     // the part destroyed: the attack, or the movement
    };
    const Case cases[] = {
        {"a melee enemy's movement", EnemyKind::Melee, {6.f, 0.f}, false},
        {"the movement of a range enemy out of its range", EnemyKind::Range, {6.f, 0.f}, false},
        {"the attack of a range enemy within its range", EnemyKind::Range, {0.5f, 0.f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyTestWorld world;
        Player& player = world.MakePlayer(c.player);
        EnemyData& kind = world.Kind(c.kind);
        kind.moveSpeed = 1.f;
        kind.attackFrequency = 10.f;
        Enemy& enemy = world.Spawn(kind, {0.f, 0.f});
        world.FinishSpawning();
        auto* range = dynamic_cast<RangeEnemy*>(&enemy);
        engine::Component* part = c.attack ? static_cast<engine::Component*>(range->attack().get())
                                           : static_cast<engine::Component*>(enemy.movement().get());
        ASSERT_NE(part, nullptr);
        Activity before = ActivityOf(enemy, world.scene());
        world.Step(10);
        ASSERT_NE(ActivityOf(enemy, world.scene()), before) << "the enemy does not use its part";

        world.scene().Destroy(*part);
        world.Step();  // gone at the end of this frame
        ASSERT_FALSE(c.attack ? static_cast<bool>(range->attack()) : static_cast<bool>(enemy.movement()));
        engine::Component* fresh = nullptr;
        {
            // Awoken once wired, as a template's parts are.
            engine::Scene::BuildScope build(world.scene());
            fresh = c.attack ? static_cast<engine::Component*>(&NewAttack(enemy, kind, player))
                             : static_cast<engine::Component*>(&NewMovement(enemy, kind, player));
        }
        // Only the arenas hand a freed block out again (not the sanitizer's heap).
        if (engine::ObjectArena::Pooled()) {
            EXPECT_EQ(fresh, part) << "the new part is not in the freed block";
        }
        before = ActivityOf(enemy, world.scene());
        for (int frame = 0; frame < 10; ++frame) {
            world.Step();
            const Activity now = ActivityOf(enemy, world.scene());
            EXPECT_EQ(now.x, before.x) << "frame " << frame;
            EXPECT_LE(now.bullets, before.bullets) << "frame " << frame;
            before = now;
        }
    }
}

// A movement that runs its enemy's frame step while it is being destroyed, as a callback of
// a destruction may: the enemy then looks at its Ref while the part still lives.
class SteppingMovement : public EnemyMovement {
public:
    MeleeEnemy* enemy = nullptr;
    void OnDestroy() override {
        if (enemy) enemy->Update();
    }
};

TEST(EnemyParts, APartLookedAtDuringItsOwnDestructionIsNotUsedAfterIt) {
    EnemyTestWorld world;
    Player& player = world.MakePlayer({6.f, 0.f});
    auto& object = world.scene().CreateGameObject("Walker");
    auto& body = world.scene().CreateGameObject("Body", &object.transform());
    auto& movement = object.AddComponent<SteppingMovement>();
    movement.moveSpeed = 1.f;
    auto& enemy = object.AddComponent<MeleeEnemy>();
    enemy.renderer = body.AddComponent<engine::SpriteRenderer>();  // no marker: it shows at once
    movement.enemy = &enemy;
    world.Step(3);
    ASSERT_GT(enemy.transform().position().x, 0.f) << "the enemy does not walk";

    world.scene().Destroy(movement);
    world.Step();
    ASSERT_FALSE(enemy.movement());
    auto& fresh = object.AddComponent<SteppingMovement>();
    fresh.moveSpeed = 1.f;
    fresh.StorePlayer(player);
    if (engine::ObjectArena::Pooled()) {
        EXPECT_EQ(&fresh, &movement) << "the new part is not in the freed block";
    }
    const float x = enemy.transform().position().x;
    world.Step(5);
    EXPECT_EQ(enemy.transform().position().x, x);
}

}  // namespace
