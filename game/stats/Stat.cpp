/*
 * Converts stats to and from their enumeration names through one table, whose order must follow
 * the Stat values.
 */
#include "game/stats/Stat.h"

namespace {

constexpr std::array<std::string_view, 12> kStatNames{
    "Attack",    "AttackSpeed", "CriticalChance", "CriticalPercent",
    "MoveSpeed", "MaxHealth",   "Range",          "HealthRecoverySpeed",
    "Armor",     "Luck",        "Dodge",          "LifeSteal",
};

}  // namespace

std::string ToString(Stat stat) {
    // Signed, so that a negative value fails the range check and prints as its number.
    const auto index = static_cast<int32_t>(stat);
    if (index >= 0 && index < static_cast<int32_t>(kStatNames.size())) {
        return std::string(kStatNames[static_cast<size_t>(index)]);
    }
    return std::to_string(index);
}

// Case-sensitive, and it doesn't accept the numbers ToString gives for unknown values: "12" yields
// nullopt.
std::optional<Stat> ParseStat(std::string_view text) {
    for (size_t i = 0; i < kStatNames.size(); ++i) {
        if (kStatNames[i] == text) return static_cast<Stat>(i);
    }
    return std::nullopt;
}
