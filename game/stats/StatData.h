#pragma once
// One stat contribution of an object: while the object is carried, value adds to stat.
#include "game/stats/Stat.h"

struct StatData {
    Stat stat = Stat::Attack;
    float value = 0.f;
};
