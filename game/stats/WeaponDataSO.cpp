/*
 * Presents a weapon's five authored combat values as a stat dictionary and looks up single ones in
 * it.
 */
#include "game/stats/WeaponDataSO.h"

#include "engine/core/Log.h"

StatDictionary WeaponDataSO::BaseStats() const {
    StatDictionary stats;
    stats.Add(Stat::Attack, data_.attack);
    stats.Add(Stat::AttackSpeed, data_.attackSpeed);
    stats.Add(Stat::CriticalChance, data_.criticalChance);
    stats.Add(Stat::CriticalPercent, data_.criticalPercent);
    stats.Add(Stat::Range, data_.range);
    return stats;
}

// Builds the whole dictionary on each call. MoveSpeed, for one, isn't in it.
float WeaponDataSO::GetStatValue(Stat stat) const {
    float value = 0.f;
    if (BaseStats().TryGetValue(stat, value)) return value;
    engine::Log::Error("Stat not Found... This is not normal...");
    return 0.f;
}
