#pragma once
// Turns the authored stage into the wave manager's waves, with a template per segment.
#include <vector>

#include "game/waves/Wave.h"

struct StageData;

class StageWaves {
public:
    // Segments naming an unknown enemy kind keep an empty template (they spawn nothing);
    // the content check refuses such files before the game starts.
    static std::vector<Wave> Build(const StageData& stage);
};
