// Melee swings: the rhythm of swing and idle, one hit per enemy per swing whatever the
// enemy does meanwhile, and the weapon's aim.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "game/player/PlayerStatsManager.h"
#include "game/weapons/MeleeWeapon.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace {

using engine::Vector2;
using State = MeleeWeapon::State;

struct Melee : WeaponFixture {
    // Frames at which a swing started, counted from the first frame stepped here.
    std::vector<int> swingStarts;
    // Hits recorded by the end of each swing (index = swing).
    std::vector<size_t> hitsAtSwingEnd;
    int frame = 0;

    MeleeWeapon& AddSword(const WeaponDataSO::Authored& asset = Sword()) {
        return static_cast<MeleeWeapon&>(AddWeapon(Asset(asset), {0.f, 0.f}));
    }

    void Run(MeleeWeapon& sword, int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            const State before = sword.state();
            h.Step(1);
            if (before == State::Idle && sword.state() == State::Attack) swingStarts.push_back(frame);
            if (before == State::Attack && sword.state() == State::Idle)
                hitsAtSwingEnd.push_back(hits.size());
        }
    }
    void RunUntil(MeleeWeapon& sword, State state) {
        for (int guard = 0; sword.state() != state && guard < 600; ++guard) Run(sword, 1);
        ASSERT_EQ(sword.state(), state);
    }
    // A sword held by a slot at a world position, turned and scaled, with its 0.5 x 1.2 hit box
    // 0.8 up the blade turned by hitAngle. It has no animator, so a swing never ends and the
    // box is tested every frame from its first swing on.
    MeleeWeapon& HandMadeSword(Vector2 slotAt, float slotAngle, float slotScale, float hitAngle) {
        engine::Scene::BuildScope build(h.scene());
        auto& slot = h.scene().CreateGameObject("Slot");
        slot.transform().SetPosition(slotAt);
        slot.transform().SetLocalEulerAngles({0.f, 0.f, slotAngle});
        slot.transform().SetLocalScale({slotScale, slotScale, 1.f});
        auto& object = h.scene().CreateGameObject("HandMadeSword", &slot.transform());
        auto& sword = object.AddComponent<MeleeWeapon>();
        sword.weaponData = &Asset(Sword());
        auto& hit = h.scene().CreateGameObject("HitDetection", &object.transform());
        hit.transform().SetLocalPosition({0.f, 0.8f, 0.f});
        hit.transform().SetLocalEulerAngles({0.f, 0.f, hitAngle});
        auto& box = hit.AddComponent<engine::BoxCollider2D>();
        box.SetSize({0.5f, 1.2f});
        box.SetTrigger(true);
        box.SetEnabled(false);
        sword.hitDetectionTransform = hit.transform();
        sword.hitCollider = box;
        sword.UpgradeTo(0);
        return sword;
    }
    size_t HitsAt(const Enemy& enemy) const {
        const Vector2 at = engine::ToVector2(enemy.transform().position());
        return static_cast<size_t>(std::count_if(hits.begin(), hits.end(), [at](const Hit& hit) {
            return glm::distance(hit.position, at) < 1e-4f;
        }));
    }
};

// The hit box is centred on the hit detection's world position, as large as the world bounding
// box of the hit collider, and turned by the hit detection's own (local) angle.
TEST_F(Melee, TheHitBoxIsTheWorldBoundingBoxOfTheHitColliderTurnedByItsLocalAngle) {
    struct Probe {
        Vector2 at;  // from the slot
        float radius;
        bool hit;
    };
    struct Case {
        const char* what;
        float slotAngle;
        float slotScale;
        float hitAngle;
        Vector2 target;  // the enemy that starts the swing, from the slot
        Probe probes[2];
    };
    const Case cases[] = {
        // The box spans x -0.25..0.25, y 0.2..1.4 from the slot, wherever the slot is and
        // however it is turned (the sword points at its target in world space).
        {"held away from the origin",
         90.f,
         1.f,
         0.f,
         {0.f, 0.8f},
         {{{0.2f, 1.35f}, 0.02f, true}, {{0.35f, 0.8f}, 0.05f, false}}},
        // Twice the size: x -0.5..0.5, y 0.4..2.8.
        {"held by a slot scaled twice",
         0.f,
         2.f,
         0.f,
         {0.f, 1.6f},
         {{{0.45f, 2.7f}, 0.02f, true}, {{0.f, 2.9f}, 0.05f, false}}},
        // Aimed right: the collider lies across, its world box spans x 0.2..1.4, y -0.25..0.25.
        {"aimed to the right",
         0.f,
         1.f,
         0.f,
         {1.2f, 0.f},
         {{{1.37f, 0.2f}, 0.02f, true}, {{0.8f, 0.5f}, 0.05f, false}}},
        // A hit detection turned a quarter: its world box (1.2 x 0.5) is turned a quarter
        // again, spanning x -0.25..0.25, y 0.2..1.4.
        {"hit detection turned a quarter",
         0.f,
         1.f,
         90.f,
         {0.f, 0.8f},
         {{{0.f, 1.37f}, 0.02f, true}, {{0.55f, 0.8f}, 0.02f, false}}},
    };
    Vector2 slotAt{10.f, -20.f};
    for (const Case& c : cases) {
        slotAt += Vector2(30.f, 0.f);  // far from the other cases
        MeleeWeapon& sword = HandMadeSword(slotAt, c.slotAngle, c.slotScale, c.hitAngle);
        const Enemy& target = AddEnemy(slotAt + c.target);
        RunUntil(sword, State::Attack);
        // Put in once the aim is frozen, so that they never become the target.
        std::vector<const Enemy*> probes;
        for (const Probe& probe : c.probes) probes.push_back(&AddEnemy(slotAt + probe.at, probe.radius));
        Run(sword, 5);
        EXPECT_EQ(HitsAt(target), 1u) << c.what;
        for (size_t i = 0; i < probes.size(); ++i) {
            EXPECT_EQ(HitsAt(*probes[i]), c.probes[i].hit ? 1u : 0u)
                << c.what << ", enemy at " << c.probes[i].at.x << ", " << c.probes[i].at.y;
        }
    }
}

TEST_F(Melee, AnEnemyInTheBoxAllSwingLongIsHitOncePerSwing) {
    MeleeWeapon& sword = AddSword();
    AddEnemy({0.f, 0.9f});
    Run(sword, 60 * 7);
    ASSERT_GE(swingStarts.size(), 3u);
    ASSERT_GE(hitsAtSwingEnd.size(), 3u);
    for (size_t swing = 0; swing < hitsAtSwingEnd.size(); ++swing)
        EXPECT_EQ(hitsAtSwingEnd[swing], swing + 1);
    // The timer ran through the first second, so the first swing starts once a second has passed.
    EXPECT_NEAR(swingStarts[0], 60, 1);
    // A one-second clip at speed 1 / attackDelay, then a full delay of idling that counts
    // the frame the swing began in.
    for (size_t i = 1; i < swingStarts.size(); ++i) EXPECT_NEAR(swingStarts[i] - swingStarts[i - 1], 119, 1);
}

TEST_F(Melee, AnEnemyThatComesInLateIsHitWhenItEntersAndNeverTwiceInOneSwing) {
    MeleeWeapon& sword = AddSword();
    AddEnemy({0.f, 0.9f});
    Enemy& late = AddEnemy({6.f, 6.f});
    RunUntil(sword, State::Attack);
    Run(sword, 10);
    EXPECT_EQ(HitsAt(late), 0u);
    Move(late, {0.15f, 1.1f});
    Run(sword, 2);  // the physics step moves its body, then the swing sees it
    EXPECT_EQ(HitsAt(late), 1u) << "struck in the frame it entered";
    Move(late, {6.f, 6.f});
    Run(sword, 4);
    Move(late, {0.15f, 1.1f});
    Run(sword, 4);
    EXPECT_EQ(sword.state(), State::Attack) << "still the same swing";
    EXPECT_EQ(HitsAt(late), 1u) << "leaving and coming back does not hit again";
    RunUntil(sword, State::Idle);
    RunUntil(sword, State::Attack);
    Run(sword, 2);
    EXPECT_EQ(HitsAt(late), 2u) << "the next swing strikes it again";
}

// The struck enemy is destroyed mid-swing and a new one takes its place in the box: objects
// live in arenas, so the newcomer gets the freed blocks (the same address), yet it was never
// struck and the swing strikes it.
TEST_F(Melee, AnEnemyMadeWhereAStruckOneWasDestroyedIsStillHitInTheSameSwing) {
    MeleeWeapon& sword = AddSword();
    Enemy& first = AddEnemy({0.f, 0.9f});
    RunUntil(sword, State::Attack);
    Run(sword, 2);
    ASSERT_EQ(hits.size(), 1u);
    h.scene().Destroy(first.gameObject());
    Run(sword, 1);
    Enemy& second = AddEnemy({0.f, 0.9f});
    Run(sword, 3);
    EXPECT_EQ(sword.state(), State::Attack) << "still the same swing";
    EXPECT_EQ(HitsAt(second), 2u) << "the first enemy's hit and the newcomer's own, at the same spot";
}

TEST_F(Melee, EveryEnemyInTheBoxIsHitOnceWithItsOwnCriticalRoll) {
    WeaponDataSO::Authored fast = Sword();
    fast.attackSpeed = 5.f;
    fast.criticalChance = 50.f;
    MeleeWeapon& sword = AddSword(fast);
    const Vector2 spots[] = {{0.f, 0.9f}, {0.1f, 1.2f}, {-0.1f, 0.6f}};
    for (Vector2 spot : spots) AddEnemy(spot);
    Run(sword, 60 * 6);
    ASSERT_GE(hitsAtSwingEnd.size(), 10u);
    bool rollsDiffered = false;
    size_t from = 0;
    for (size_t end : hitsAtSwingEnd) {
        ASSERT_EQ(end - from, 3u);
        std::set<float> struck;
        std::set<bool> critical;
        for (size_t i = from; i < end; ++i) {
            struck.insert(hits[i].position.y);
            critical.insert(hits[i].critical);
        }
        EXPECT_EQ(struck.size(), 3u) << "three different enemies";
        rollsDiffered = rollsDiffered || critical.size() == 2;
        from = end;
    }
    EXPECT_TRUE(rollsDiffered) << "one roll per enemy, not one per swing";
    // Every hit is told as the sword's, with the damage the enemy took.
    ASSERT_EQ(weaponHits.size(), hits.size());
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(weaponHits[i], (WeaponHit{"Sword", hits[i].damage}));
}

TEST_F(Melee, WithNobodyInRangeItEasesBackUpAndStrikesTheFirstComerAtOnce) {
    MeleeWeapon& sword = AddSword();
    sword.transform().SetUp({1.f, 0.f, 0.f});
    Enemy& outside = AddEnemy({2.8f, 0.f});  // beyond the 2.5 range
    Run(sword, 60 * 3);
    EXPECT_TRUE(swingStarts.empty());
    EXPECT_TRUE(hits.empty());
    EXPECT_NEAR(sword.transform().up().y, 1.f, 1e-3f);
    Move(outside, {0.9f, 0.f});
    Run(sword, 2);
    ASSERT_EQ(swingStarts.size(), 1u) << "three idle seconds leave the timer full";
    EXPECT_NEAR(sword.transform().up().x, 1.f, 1e-3f) << "aimed at the enemy";
    Run(sword, 2);
    EXPECT_EQ(HitsAt(outside), 1u);
}

TEST_F(Melee, AttackSpeedShortensTheSwingItself) {
    MeleeWeapon& sword = AddSword();
    CharacterDataSO::Authored player;
    player.attackSpeed = 100.f;
    AddStats(player);
    AddEnemy({0.f, 0.9f});
    RunUntil(sword, State::Attack);
    EXPECT_FLOAT_EQ(sword.attackDelay(), 0.5f);
    EXPECT_FLOAT_EQ(sword.animator->speed, 2.f);
    const int started = frame;
    RunUntil(sword, State::Idle);
    EXPECT_NEAR(frame - started, 30, 1);
}

TEST_F(Melee, TheAimFreezesDuringASwing) {
    MeleeWeapon& sword = AddSword();
    Enemy& enemy = AddEnemy({0.f, 0.9f});
    RunUntil(sword, State::Attack);
    const engine::Vector3 aim = sword.transform().up();
    Move(enemy, {0.9f, 0.f});
    Run(sword, 20);
    ASSERT_EQ(sword.state(), State::Attack);
    EXPECT_NEAR(glm::distance(sword.transform().up(), aim), 0.f, 1e-5f);
}

}  // namespace
