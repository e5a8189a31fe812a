#pragma once
// One weapon kind, authored at level 0; higher levels are computed (WeaponStatsCalculator).
#include <cstdint>
#include <string>
#include <utility>

#include "game/stats/Stat.h"
#include "game/stats/StatDictionary.h"
#include "game/stats/WeaponTemplate.h"

class WeaponDataSO {
public:
    struct Authored {
        std::string Name;  // two carried weapons merge only when their names are equal
        std::string Sprite;
        int32_t PurchasePrice = 0;     // run currency at level 0
        int32_t RecyclePrice = 0;      // run currency at level 0
        std::string AttackSound;       // sound name
        std::string AnimatorOverride;  // animation override set name; empty for none
        WeaponTemplate Prefab;
        float attack = 0.f;           // damage
        float attackSpeed = 1.f;      // attacks per second
        float criticalChance = 0.f;   // percent
        float criticalPercent = 1.f;  // damage multiplier of a critical hit
        float range = 0.f;            // detection radius, world units
        bool starter = false;         // may be offered as a run's starting weapon
    };

    WeaponDataSO() = default;
    explicit WeaponDataSO(Authored authored) : data_(std::move(authored)) {}

    const std::string& Name() const { return data_.Name; }
    const std::string& Sprite() const { return data_.Sprite; }
    int32_t PurchasePrice() const { return data_.PurchasePrice; }
    int32_t RecyclePrice() const { return data_.RecyclePrice; }
    const std::string& AttackSound() const { return data_.AttackSound; }
    const std::string& AnimatorOverride() const { return data_.AnimatorOverride; }
    const WeaponTemplate& Prefab() const { return data_.Prefab; }
    bool IsStarter() const { return data_.starter; }

    // Attack, AttackSpeed, CriticalChance, CriticalPercent, Range: a new dictionary per call.
    StatDictionary BaseStats() const;
    // The value of stat in BaseStats; any other stat logs an error and gives 0.
    float GetStatValue(Stat stat) const;

private:
    Authored data_;
};
