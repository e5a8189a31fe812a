#pragma once
// The icon shown next to a stat, by sprite name ("Icons/Stats/Attack").
#include <string>

#include "game/stats/Stat.h"

struct StatIcon {
    Stat stat = Stat::Attack;
    std::string icon;
};
