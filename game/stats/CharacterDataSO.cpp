/*
 * Reads a character's separate stat fields by Stat value through one table of member pointers.
 * Loaders write through the same table, so its order must match the Stat enumeration or values
 * land under the wrong stat.
 */
#include "game/stats/CharacterDataSO.h"

#include <array>

namespace {

// Indexed by the stat's value: the field holding that stat's base value.
constexpr std::array<float CharacterDataSO::Authored::*, 12> kStatFields{
    &CharacterDataSO::Authored::attack,         &CharacterDataSO::Authored::attackSpeed,
    &CharacterDataSO::Authored::criticalChance, &CharacterDataSO::Authored::criticalPercent,
    &CharacterDataSO::Authored::moveSpeed,      &CharacterDataSO::Authored::maxHealth,
    &CharacterDataSO::Authored::range,          &CharacterDataSO::Authored::healthRecoverySpeed,
    &CharacterDataSO::Authored::armor,          &CharacterDataSO::Authored::luck,
    &CharacterDataSO::Authored::dodge,          &CharacterDataSO::Authored::lifeSteal,
};

}  // namespace

float CharacterDataSO::Authored::*CharacterDataSO::FieldOf(Stat stat) {
    // at() throws for a value outside the twelve instead of reading past the table; a negative one
    // becomes a huge index and throws too.
    return kStatFields.at(static_cast<size_t>(stat));
}

StatDictionary CharacterDataSO::BaseStats() const {
    StatDictionary stats;
    for (const Stat stat : kAllStats) stats.Add(stat, data_.*FieldOf(stat));
    return stats;
}

StatDictionary CharacterDataSO::NonNeutralStats() const {
    StatDictionary stats;
    for (const auto& [stat, value] : BaseStats()) {
        // Only exact zeros drop out; a negative stat such as -5 stays.
        if (value != 0.f) stats.Add(stat, value);
    }
    return stats;
}
