#pragma once
// A value the save store keeps: a whole number, a switch, or a list of switches (one per
// character, for the unlocked characters).
#include <cstdint>
#include <variant>
#include <vector>

using SavedValue = std::variant<std::int32_t, bool, std::vector<bool>>;
