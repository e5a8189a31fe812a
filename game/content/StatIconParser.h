#pragma once
// Reads the stat icon table (content/Data/Stat Icons.json).
#include <optional>

#include "game/content/ContentFields.h"
#include "game/stats/StatIconDataSO.h"

class StatIconParser {
public:
    StatIconParser() = delete;

    // Field StatIcons: a list of {stat, icon} holding every one of the twelve stats once.
    static std::optional<StatIconDataSO> Parse(ContentFields& fields);
};
