#pragma once
// Reads the stage's waves (content/Data/Waves.json). Enemy names are checked against the
// enemy kinds by the content library, which knows them all.
#include <optional>

#include "game/content/ContentFields.h"
#include "game/stats/StageData.h"

class StageParser {
public:
    StageParser() = delete;

    // Fields: waveDuration (> 0) and waves, a non-empty list of {name, segments}; a segment
    // is {tStartEnd [start, end] with 0 <= start <= end <= 100, spawnFrequency (>= 0),
    // prefab (enemy name), spawnOnce (optional, false)}.
    static std::optional<StageData> Parse(ContentFields& fields);
};
