#pragma once
#include <string>
#include <vector>

#include "game/waves/WaveSegment.h"

struct Wave {
    // A label for content authors; never shown.
    std::string name;
    std::vector<WaveSegment> segments;
};
