/*
 * Scales a weapon's authored numbers linearly with its level. GetLevelFactor holds the formula,
 * and the stats and both prices go through it, so a change there moves them all together.
 */
#include "game/stats/WeaponStatsCalculator.h"

#include "engine/core/Mathf.h"

float WeaponStatsCalculator::GetLevelFactor(int level) { return static_cast<float>(level) / 3.f + 1.f; }

StatDictionary WeaponStatsCalculator::GetStats(const WeaponDataSO& weaponData, int level) {
    const float factor = GetLevelFactor(level);
    const bool rangeScales = weaponData.Prefab().kind == WeaponKind::Range;
    StatDictionary stats;
    for (const auto& [stat, value] : weaponData.BaseStats()) {
        // Range on a melee weapon skips the factor: at level 3 (factor 2) a Range of 4 stays 4,
        // while another stat of 4 becomes 8.
        const bool keep = stat == Stat::Range && !rangeScales;
        stats.Add(stat, keep ? value : factor * value);
    }
    return stats;
}

int WeaponStatsCalculator::GetPurchasePrice(const WeaponDataSO& weaponData, int level) {
    // Cut only after multiplying: price 10 at level 1 is 13.33, so 13.
    return engine::Mathf::TruncateToInt(GetLevelFactor(level) *
                                        static_cast<float>(weaponData.PurchasePrice()));
}

int WeaponStatsCalculator::GetRecyclePrice(const WeaponDataSO& weaponData, int level) {
    return engine::Mathf::TruncateToInt(GetLevelFactor(level) *
                                        static_cast<float>(weaponData.RecyclePrice()));
}
