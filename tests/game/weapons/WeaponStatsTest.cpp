// A weapon's numbers: level stats, the player's stats on top (without compounding, each
// rounding where it falls), the critical roll, the choice of target, and the attack sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/player/PlayerStatsManager.h"
#include "game/weapons/MeleeWeapon.h"
#include "game/weapons/RangeWeapon.h"
#include "tests/game/weapons/WeaponFixture.h"

namespace {

using engine::Vector2;

// Opens the protected rules of a weapon to the test, and keeps it from attacking on its own.
class ProbeWeapon : public MeleeWeapon {
public:
    using Weapon::GetClosestEnemy;
    using Weapon::GetDamage;
    void Update() override {}
};

struct WeaponStats : WeaponFixture {
    // Assembles the weapon by hand because the template would create a plain weapon, not a
    // ProbeWeapon. The data is assigned before UpgradeTo, which works out the level stats from it.
    ProbeWeapon& AddProbe(const WeaponDataSO& data, Vector2 position = {0.f, 0.f}, int level = 0) {
        engine::Scene::BuildScope build(h.scene());
        auto& object = h.scene().CreateGameObject("Probe");
        object.transform().SetPosition(position);
        auto& probe = object.AddComponent<ProbeWeapon>();
        probe.weaponData = &data;
        probe.UpgradeTo(level);
        return probe;
    }
};

// Runs each row on a fresh weapon and stat manager and compares the five resulting numbers. No
// frame is stepped, so the explicit UpdateStats calls are the broadcasts under test.
TEST_F(WeaponStats, LevelAndPlayerStatsCombineWithTheirOwnRoundings) {
    struct Case {
        const char* name;
        WeaponKind kind;
        int level;
        float attack, attackSpeed, criticalChance, criticalPercent, range;       // the asset
        float pAttack, pAttackSpeed, pCriticalChance, pCriticalPercent, pRange;  // the player
        int damage;
        float attackDelay;
        int criticalChanceOut;
        float criticalPercentOut, rangeOut;
    };
    // Level scales by 1 + level / 3, then the player's percentages apply. In "negative attack",
    // level 2 turns attack 9 into 15, and -50 % makes 7.5, which rounds to the even 8. The delay
    // is 1 / (5/3) = 0.6 s, doubled to 1.2 by half the speed. Critical percent is 1.6667 - 0.5,
    // and range is 8.3333 - 10 / 10 = 7.3333. A melee weapon's range stays at the asset's value
    // whatever the level.
    const Case cases[] = {
        {"12.5 ties to even", WeaponKind::Melee, 0, 10, 1, 0, 1, 2, 25, 0, 0, 0, 0, 12, 1.f, 0, 1.f, 2.f},
        {"17.5 ties to even", WeaponKind::Melee, 0, 14, 1, 0, 1, 2, 25, 0, 0, 0, 0, 18, 1.f, 0, 1.f, 2.f},
        {"attack speed doubles", WeaponKind::Melee, 0, 1, 2, 0, 1, 2, 0, 100, 0, 0, 0, 1, 0.25f, 0, 1.f, 2.f},
        {"critical chance scales", WeaponKind::Melee, 0, 1, 1, 10, 1, 2, 0, 0, 50, 0, 0, 1, 1.f, 15, 1.f,
         2.f},
        {"critical percent adds", WeaponKind::Melee, 0, 10, 1, 0, 1.5f, 2, 0, 0, 0, 1.2f, 0, 10, 1.f, 0, 2.7f,
         2.f},
        {"melee ignores Range", WeaponKind::Melee, 3, 1, 1, 0, 1, 2, 0, 0, 0, 0, 20, 2, 0.5f, 0, 2.f, 2.f},
        {"range adds Range / 10", WeaponKind::Range, 0, 1, 1, 0, 1, 5, 0, 0, 0, 0, 20, 1, 1.f, 0, 1.f, 7.f},
        {"range grows with level", WeaponKind::Range, 3, 1, 1, 0, 1, 5, 0, 0, 0, 0, 20, 2, 0.5f, 0, 2.f,
         12.f},
        // 13.33 rounds to 13 first, so 10 % more gives 14 (one rounding would give 15).
        {"damage rounds twice", WeaponKind::Melee, 1, 10, 1, 0, 1, 2, 10, 0, 0, 0, 0, 14, 0.75f, 0,
         1.3333334f, 2.f},
        {"chance rounds twice", WeaponKind::Melee, 1, 1, 1, 10, 1, 2, 0, 0, 10, 0, 0, 1, 0.75f, 14,
         1.3333334f, 2.f},
        {"negative attack", WeaponKind::Range, 2, 9, 1, 0, 1, 5, -50, -50, 0, -0.5f, -10, 8, 1.2f, 0,
         1.1666667f, 7.3333335f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The kind decides which weapon class the template builds. The five stats are overwritten
        // by the row; the hit box, bullet and sprite stay as authored.
        WeaponDataSO::Authored a = c.kind == WeaponKind::Melee ? Sword() : Pistol();
        a.attack = c.attack;
        a.attackSpeed = c.attackSpeed;
        a.criticalChance = c.criticalChance;
        a.criticalPercent = c.criticalPercent;
        a.range = c.range;
        const WeaponDataSO& data = Asset(a);
        // Added before the stat manager, so the weapon starts from its level stats alone and the
        // first broadcast brings in the player's.
        Weapon& weapon = AddWeapon(data, {0.f, 0.f}, c.level);
        CharacterDataSO::Authored player;
        player.attack = c.pAttack;
        player.attackSpeed = c.pAttackSpeed;
        player.criticalChance = c.pCriticalChance;
        player.criticalPercent = c.pCriticalPercent;
        player.range = c.pRange;
        PlayerStatsManager& stats = AddStats(player);
        // Broadcasts start again from the level stats every time: two equal one.
        for (int broadcast = 1; broadcast <= 2; ++broadcast) {
            SCOPED_TRACE("broadcast " + std::to_string(broadcast));
            weapon.UpdateStats(stats);
            EXPECT_EQ(weapon.damage(), c.damage);
            EXPECT_FLOAT_EQ(weapon.attackDelay(), c.attackDelay);
            EXPECT_EQ(weapon.criticalChance(), c.criticalChanceOut);
            EXPECT_FLOAT_EQ(weapon.criticalPercent(), c.criticalPercentOut);
            EXPECT_FLOAT_EQ(weapon.range(), c.rangeOut);
        }
        // Removed at once so that the next row's weapon, which is set to its level as it is added,
        // cannot pick up this row's player stats.
        h.scene().DestroyImmediate(weapon.gameObject());
        h.scene().DestroyImmediate(stats.gameObject());
    }
}

TEST_F(WeaponStats, ALevelChangeKeepsThePlayersStatsWithoutWaitingForABroadcast) {
    Weapon& weapon = AddWeapon(Asset(Sword()), {0.f, 0.f}, 0);
    EXPECT_EQ(weapon.damage(), 10) << "no player stats in the scene yet: the level stats";
    CharacterDataSO::Authored player;
    player.attack = 100.f;
    PlayerStatsManager& stats = AddStats(player);
    h.Step(1);  // the first-frame broadcast
    EXPECT_EQ(weapon.damage(), 20);
    // Level 1 gives 10 * 4/3 = 13.33, rounded to 13 and doubled to 26. Rounding once at the end
    // would give 27, so this also shows that the order of roundings is the same as in a broadcast.
    weapon.Upgrade();
    EXPECT_EQ(weapon.Level(), 1);
    EXPECT_EQ(weapon.damage(), 26) << "13.33 rounds to 13, doubled by the player's attack";
    weapon.UpdateStats(stats);
    EXPECT_EQ(weapon.damage(), 26) << "a broadcast afterwards changes nothing";
    weapon.UpgradeTo(3);
    EXPECT_EQ(weapon.damage(), 40);
}

TEST_F(WeaponStats, TheCriticalRollHas101OutcomesSoZeroStillCritsAndHundredAlwaysDoes) {
    struct Case {
        float chance;
        int minCrits, maxCrits;  // of 10100 rolls
    };
    // Expected crits: (chance + 1) of every 101 rolls, so 100, 5100 and 10000 of 10100.
    const Case cases[] = {{0.f, 60, 140}, {50.f, 4900, 5300}, {99.f, 9940, 10060}, {100.f, 10100, 10100}};
    for (const Case& c : cases) {
        SCOPED_TRACE("chance " + std::to_string(c.chance));
        WeaponDataSO::Authored a = Sword();
        a.criticalChance = c.chance;
        a.criticalPercent = 2.7f;
        ProbeWeapon& probe = AddProbe(Asset(a));
        int crits = 0;
        for (int i = 0; i < 10100; ++i) {
            // Set to true beforehand so that GetDamage has to write false itself; a value left
            // untouched would show up as damage 10 where 27 is expected.
            bool critical = true;
            const int damage = probe.GetDamage(critical);
            // A critical multiplies the level's damage by the critical percent: 10 * 2.7 = 27.
            EXPECT_EQ(damage, critical ? 27 : 10);
            crits += critical ? 1 : 0;
        }
        EXPECT_GE(crits, c.minCrits);
        EXPECT_LE(crits, c.maxCrits);
    }
}

TEST_F(WeaponStats, TheStrictlyClosestEnemyPositionWithinRangeIsTheTarget) {
    const WeaponDataSO& sword = Asset(Sword());  // range 2.5
    ProbeWeapon& probe = AddProbe(sword);
    EXPECT_EQ(probe.GetClosestEnemy(), nullptr) << "nobody there";

    // Added before the nearer one, so taking the first enemy found would give the wrong answer.
    Enemy& far = AddEnemy({0.f, 1.6f});
    Enemy& near = AddEnemy({1.2f, 0.f});
    // Its body reaches into the circle, but its position lies exactly at the range: never chosen.
    AddEnemy({-2.5f, 0.f}, 0.5f);
    AddEnemy({0.f, -2.7f}, 0.5f);  // position beyond the range, body inside
    h.Step(1);
    EXPECT_EQ(probe.GetClosestEnemy(), &near);
    // Now 4 away with a body radius of 0.3, so it is wholly outside the range of 2.5 and the enemy
    // at 1.6 is next.
    Move(near, {4.f, 0.f});
    h.Step(1);
    EXPECT_EQ(probe.GetClosestEnemy(), &far);
    Move(far, {0.f, 6.f});
    h.Step(1);
    // Shows that the query still returns the two edge enemies, with bodies reaching in to 2.0 and
    // 2.2. The null result below therefore comes from the distance test on positions, not from an
    // empty list.
    const auto inCircle = engine::Physics2D::OverlapCircleAll({0.f, 0.f}, 2.5f, 1 << PhysicsLayers::Enemy);
    ASSERT_EQ(inCircle.size(), 2u) << "both edge enemies touch the circle";
    EXPECT_EQ(probe.GetClosestEnemy(), nullptr);
}

TEST_F(WeaponStats, OfTwoEnemiesAtTheSameDistanceTheFirstListedWins) {
    ProbeWeapon& probe = AddProbe(Asset(Sword()));
    Enemy& left = AddEnemy({-1.f, 0.f});
    Enemy& right = AddEnemy({1.f, 0.f});
    h.Step(1);
    // Uses the probe's own centre and range, so that the order seen here can stand for the order
    // in which the probe meets the two enemies.
    const auto listed = engine::Physics2D::OverlapCircleAll({0.f, 0.f}, 2.5f, 1 << PhysicsLayers::Enemy);
    ASSERT_EQ(listed.size(), 2u);
    Enemy* first = listed[0]->GetComponent<Enemy>();
    EXPECT_EQ(probe.GetClosestEnemy(), first);
    // A hair closer wins whatever the order.
    Enemy& second = first == &left ? right : left;
    // Moves the enemy that lost the tie to 0.99 on its own side, against 1.0 for the other. It is
    // listed after the winner, so it can only be chosen for being closer.
    Move(second, second.transform().position().x < 0.f ? Vector2{-0.99f, 0.f} : Vector2{0.99f, 0.f});
    h.Step(1);
    EXPECT_EQ(probe.GetClosestEnemy(), &second);
}

// Every swing or shot starts the attack sound once, each time at a pitch drawn from 0.95 to 1.05.
TEST_F(WeaponStats, EveryAttackPlaysItsSoundOnceAtAPitchNearOne) {
    struct Case {
        WeaponDataSO::Authored asset;
        const char* sound;
    };
    const Case cases[] = {{Sword(), "Weapons/Sword Swing"}, {Pistol(), "Weapons/Pistol Shot"}};
    SetSoundEffects(true);
    float at = 0.f;
    for (const Case& c : cases) {
        // Weapon reach is at most 5 here, so 40 units keep each weapon from aiming at the other
        // case's enemy, which stays in the scene.
        at += 40.f;  // far from the other case
        WeaponDataSO::Authored asset = c.asset;
        asset.AttackSound = c.sound;
        asset.attackSpeed = 5.f;
        Weapon& weapon = AddWeapon(Asset(asset), {at, 0.f});
        // At 0.9 the enemy is in range of both the sword (2.5) and the pistol (5), and its default
        // health of 100000 keeps it standing throughout.
        AddEnemy({at, 0.9f});
        auto* melee = dynamic_cast<MeleeWeapon*>(&weapon);
        int shots = 0;
        const engine::Connection shot = RangeWeapon::onBulletShot.Connect([&] { ++shots; });
        const engine::AudioSource& source = *weapon.GetComponent<engine::AudioSource>();
        ASSERT_TRUE(source.clip) << c.sound;

        int attacks = 0;
        SoundPlays plays(source);
        for (int frame = 0; frame < 60 * 8; ++frame) {
            // Read before the step, so that a change from Idle to Attack during the frame counts
            // as one swing. For the pistol melee is null, and its attacks are counted by the shot
            // event instead.
            const bool idle = melee && melee->state() == MeleeWeapon::State::Idle;
            h.Step(1);
            if (idle && melee->state() == MeleeWeapon::State::Attack) ++attacks;
            plays.Sample();
        }
        if (!melee) attacks = shots;
        // Enough attacks are needed for the pitch spread below to mean something; with only a few
        // draws, missing an end of the interval would be likely.
        ASSERT_GE(attacks, 15) << c.sound;
        EXPECT_EQ(plays.count, attacks) << c.sound;
        const std::vector<float>& pitches = plays.pitches;
        for (const float pitch : pitches) {
            EXPECT_GE(pitch, 0.95f) << c.sound;
            EXPECT_LE(pitch, 1.05f) << c.sound;
        }
        // minmax_element returns end iterators for an empty list, and these must not be
        // dereferenced.
        ASSERT_FALSE(pitches.empty());
        const auto [low, high] = std::minmax_element(pitches.begin(), pitches.end());
        // Asks for a pitch in the lowest fifth of the interval and one in the highest. A single
        // pitch reused for every attack could not meet both.
        EXPECT_LT(*low, 0.97f) << c.sound << ": drawn anew for every attack";
        EXPECT_GT(*high, 1.03f) << c.sound;
    }
}

}  // namespace
