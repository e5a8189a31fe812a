// Melee swings: the rhythm of swing and idle, one hit per enemy per swing whatever the
// enemy does meanwhile, and the weapon's aim.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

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

    MeleeWeapon& AddSword(WeaponDataSO::Authored asset = Sword()) {
        return static_cast<MeleeWeapon&>(AddWeapon(Asset(asset), {0.f, 0.f}));
    }

    void Run(MeleeWeapon& sword, int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            const State before = sword.state();
            h.Step(1);
            if (before == State::Idle && sword.state() == State::Attack) swingStarts.push_back(frame);
            if (before == State::Attack && sword.state() == State::Idle) hitsAtSwingEnd.push_back(hits.size());
        }
    }
    void RunUntil(MeleeWeapon& sword, State state) {
        for (int guard = 0; sword.state() != state && guard < 600; ++guard) Run(sword, 1);
        ASSERT_EQ(sword.state(), state);
    }
    size_t HitsAt(const Enemy& enemy) const {
        const Vector2 at = engine::ToVector2(enemy.transform().position());
        return static_cast<size_t>(std::count_if(hits.begin(), hits.end(), [at](const Hit& hit) {
            return glm::distance(hit.position, at) < 1e-4f;
        }));
    }
};

TEST_F(Melee, AnEnemyInTheBoxAllSwingLongIsHitOncePerSwing) {
    MeleeWeapon& sword = AddSword();
    AddEnemy({0.f, 0.9f});
    Run(sword, 60 * 7);
    ASSERT_GE(swingStarts.size(), 3u);
    ASSERT_GE(hitsAtSwingEnd.size(), 3u);
    for (size_t swing = 0; swing < hitsAtSwingEnd.size(); ++swing) EXPECT_EQ(hitsAtSwingEnd[swing], swing + 1);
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
