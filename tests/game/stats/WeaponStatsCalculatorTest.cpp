/*
 * Checks how a weapon's level, 0 to 3, scales its prices and stats: the base value is multiplied
 * by 1 + level / 3, and prices are then cut to whole numbers. MakeWeapon builds the weapon from
 * fixed base stats, so a test varies just the kind, the prices or the range. Expected values are
 * written out in the tests, except in the price sweep, which works them out in integers.
 */
#include <gtest/gtest.h>

#include "game/stats/WeaponStatsCalculator.h"

namespace {

// The kind goes onto the prefab and decides whether the range grows with the level. The default
// range serves tests that don't check the range's value.
WeaponDataSO MakeWeapon(WeaponKind kind, int price, int recycle, float range = 5.f) {
    WeaponDataSO::Authored a;
    a.Name = "Test";
    a.PurchasePrice = price;
    a.RecyclePrice = recycle;
    a.Prefab.kind = kind;
    a.attack = 10.f;
    a.attackSpeed = 1.f;
    a.criticalChance = 5.f;
    a.criticalPercent = 1.5f;
    a.range = range;
    return WeaponDataSO(a);
}

struct PriceCase {
    int basePrice;
    int level;
    int expected;
};

TEST(WeaponStatsCalculator, PurchasePriceScalesByLevelAndTruncates) {
    // Base 10 at level 2 gives 10 * 5 / 3 = 16.67 and so 16, where rounding would give 17. Base 7
    // at level 2 gives 11.67 and so 11.
    const PriceCase cases[] = {
        {10, 0, 10}, {10, 1, 13}, {10, 2, 16}, {10, 3, 20}, {15, 0, 15}, {15, 1, 20},
        {15, 2, 25}, {15, 3, 30}, {0, 3, 0},   {7, 1, 9},   {7, 2, 11},
    };
    for (const PriceCase& c : cases) {
        const WeaponDataSO weapon = MakeWeapon(WeaponKind::Melee, c.basePrice, 0);
        EXPECT_EQ(WeaponStatsCalculator::GetPurchasePrice(weapon, c.level), c.expected)
            << "price " << c.basePrice << " level " << c.level;
    }
}

TEST(WeaponStatsCalculator, RecyclePriceScalesByLevelAndTruncates) {
    const PriceCase cases[] = {{4, 0, 4}, {4, 1, 5}, {4, 2, 6}, {4, 3, 8}, {10, 2, 16}};
    for (const PriceCase& c : cases) {
        const WeaponDataSO weapon = MakeWeapon(WeaponKind::Range, 100, c.basePrice);
        EXPECT_EQ(WeaponStatsCalculator::GetRecyclePrice(weapon, c.level), c.expected)
            << "recycle " << c.basePrice << " level " << c.level;
    }
}

// A float can't hold 4 / 3 exactly, and a product landing just below a whole number would lose a
// whole unit when cut: price 3 at level 1 must give 4, but 3.9999998 would become 3. The sweep
// shows that this doesn't happen up to price 5000.
TEST(WeaponStatsCalculator, FloatRuleEqualsTheIntegerRuleForAllPlayedLevelsAndPrices) {
    for (int price = 0; price <= 5000; ++price) {
        const WeaponDataSO weapon = MakeWeapon(WeaponKind::Melee, price, price);
        for (int level = 0; level <= 3; ++level) {
            const int exact = (level + 3) * price / 3;
            ASSERT_EQ(WeaponStatsCalculator::GetPurchasePrice(weapon, level), exact)
                << "price " << price << " level " << level;
            ASSERT_EQ(WeaponStatsCalculator::GetRecyclePrice(weapon, level), exact);
        }
    }
}

struct RangeCase {
    WeaponKind kind;
    int level;
    float expectedRange;
};

TEST(WeaponStatsCalculator, OnlyRangeWeaponsGrowTheirRange) {
    const RangeCase cases[] = {
        {WeaponKind::Melee, 0, 2.f},       {WeaponKind::Melee, 3, 2.f},       {WeaponKind::Range, 0, 5.f},
        {WeaponKind::Range, 1, 6.666667f}, {WeaponKind::Range, 2, 8.333334f}, {WeaponKind::Range, 3, 10.f},
    };
    for (const RangeCase& c : cases) {
        const float base = c.kind == WeaponKind::Melee ? 2.f : 5.f;
        const WeaponDataSO weapon = MakeWeapon(c.kind, 10, 4, base);
        const StatDictionary stats = WeaponStatsCalculator::GetStats(weapon, c.level);
        EXPECT_FLOAT_EQ(*stats.Find(Stat::Range), c.expectedRange) << "level " << c.level;
    }
}

TEST(WeaponStatsCalculator, OtherStatsScaleByTheLevelFactorInBaseStatsOrder) {
    const float factors[] = {1.f, 1.3333334f, 1.6666667f, 2.f};
    for (const WeaponKind kind : {WeaponKind::Melee, WeaponKind::Range}) {
        const WeaponDataSO weapon = MakeWeapon(kind, 10, 4);
        for (int level = 0; level <= 3; ++level) {
            const float f = factors[level];
            EXPECT_EQ(WeaponStatsCalculator::GetLevelFactor(level), f);
            const StatDictionary stats = WeaponStatsCalculator::GetStats(weapon, level);
            // Stops on a wrong count, since the lookups by index below need all five entries.
            ASSERT_EQ(stats.size(), 5u);
            EXPECT_EQ(stats.at(0), std::make_pair(Stat::Attack, f * 10.f));
            EXPECT_EQ(stats.at(1), std::make_pair(Stat::AttackSpeed, f * 1.f));
            EXPECT_EQ(stats.at(2), std::make_pair(Stat::CriticalChance, f * 5.f));
            EXPECT_EQ(stats.at(3), std::make_pair(Stat::CriticalPercent, f * 1.5f));
            // Just the key is compared, because the range's value depends on the weapon kind.
            EXPECT_EQ(stats.at(4).first, Stat::Range);
        }
    }
}

TEST(WeaponStatsCalculator, LevelThreeDoublesAttackSpeedSoTheDelayHalves) {
    const WeaponDataSO weapon = MakeWeapon(WeaponKind::Melee, 10, 4);
    const StatDictionary stats = WeaponStatsCalculator::GetStats(weapon, 3);
    EXPECT_EQ(1.f / *stats.Find(Stat::AttackSpeed), 0.5f);
}

}  // namespace
