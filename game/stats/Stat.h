#pragma once
// The twelve stats every number of the game is expressed in.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Stat : int32_t {
    Attack = 0,
    AttackSpeed = 1,
    CriticalChance = 2,
    CriticalPercent = 3,
    MoveSpeed = 4,
    MaxHealth = 5,
    Range = 6,
    HealthRecoverySpeed = 7,
    Armor = 8,
    Luck = 9,
    Dodge = 10,
    LifeSteal = 11,
};

// Every stat in declaration order; stat lists that show "all stats" follow it.
inline constexpr std::array<Stat, 12> kAllStats{
    Stat::Attack,    Stat::AttackSpeed, Stat::CriticalChance, Stat::CriticalPercent,
    Stat::MoveSpeed, Stat::MaxHealth,   Stat::Range,          Stat::HealthRecoverySpeed,
    Stat::Armor,     Stat::Luck,        Stat::Dodge,          Stat::LifeSteal,
};

// The enumeration name ("HealthRecoverySpeed"); for a value outside the twelve, its number
// as text ("12"), the way such a value prints.
std::string ToString(Stat stat);

// The stat whose enumeration name is exactly text (content files name stats this way).
std::optional<Stat> ParseStat(std::string_view text);
