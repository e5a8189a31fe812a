#pragma once
// Reads an object file (content/Data/Objects/*.json).
#include <optional>

#include "game/content/ContentFields.h"
#include "game/stats/ObjectDataSO.h"

class ObjectParser {
public:
    ObjectParser() = delete;

    // Fields: Name, Icon, Price, RecyclePrice (0 <= recycle <= price), Rarity (>= 0) and
    // statDatas, a list of {stat, value} naming each stat at most once.
    static std::optional<ObjectDataSO::Authored> Parse(ContentFields& fields);
};
