#pragma once
// A playable character: name, picture, unlock price and its twelve base stats.
#include <cstdint>
#include <string>
#include <utility>

#include "game/stats/Stat.h"
#include "game/stats/StatDictionary.h"

class CharacterDataSO {
public:
    // The authored values, as a character file holds them.
    struct Authored {
        std::string Name;
        std::string Sprite;         // sprite name, e.g. "Characters/Gummy Knight"
        int32_t PurchasePrice = 0;  // premium currency
        float attack = 0.f;
        float attackSpeed = 0.f;
        float criticalChance = 0.f;
        float criticalPercent = 0.f;
        float moveSpeed = 0.f;
        float maxHealth = 0.f;
        float range = 0.f;
        float healthRecoverySpeed = 0.f;
        float armor = 0.f;
        float luck = 0.f;
        float dodge = 0.f;
        float lifeSteal = 0.f;
    };

    CharacterDataSO() = default;
    explicit CharacterDataSO(Authored authored) : data_(std::move(authored)) {}

    const std::string& Name() const { return data_.Name; }
    const std::string& Sprite() const { return data_.Sprite; }
    int32_t PurchasePrice() const { return data_.PurchasePrice; }

    // All twelve stats in enumeration order, zeros included. A new dictionary per call.
    StatDictionary BaseStats() const;
    // The entries of BaseStats that are not exactly 0, in the same order.
    StatDictionary NonNeutralStats() const;

    // The authored field that holds the base value of stat (loaders fill it through this).
    static float Authored::*FieldOf(Stat stat);

private:
    Authored data_;
};
