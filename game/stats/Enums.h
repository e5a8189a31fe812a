#pragma once
// Display texts derived from enumeration names.
#include <string>

#include "game/stats/Stat.h"

class Enums {
public:
    Enums() = delete;

    // "HealthRecoverySpeed" -> "Health Recovery Speed": a space before every upper-case
    // letter after the first character. "Unvalid Stat Name" when the name is empty.
    static std::string FormatStatName(Stat stat);
};
