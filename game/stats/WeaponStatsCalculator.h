#pragma once
// Turns a weapon asset and a level index into the weapon's stats and prices. One factor does
// it all: level / 3 + 1 (lvl 1 = 1, lvl 4 = 2). Cards, the shop, recycling and the weapon
// itself all use these results, so what a card shows is what the weapon does and costs.
#include "game/stats/StatDictionary.h"
#include "game/stats/WeaponDataSO.h"

class WeaponStatsCalculator {
public:
    WeaponStatsCalculator() = delete;

    // The level factor, in float: level / 3 + 1.
    static float GetLevelFactor(int level);
    // BaseStats scaled by the level factor, in the same order; a melee weapon keeps its Range.
    static StatDictionary GetStats(const WeaponDataSO& weaponData, int level);
    // Level factor × PurchasePrice, truncated toward zero.
    static int GetPurchasePrice(const WeaponDataSO& weaponData, int level);
    // Level factor × RecyclePrice, truncated toward zero.
    static int GetRecyclePrice(const WeaponDataSO& weaponData, int level);
};
