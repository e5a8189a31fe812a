#pragma once
// Reads the player's authored values (content/Data/Player.json).
#include <optional>

#include "game/content/ContentFields.h"
#include "game/stats/PlayerData.h"

class PlayerParser {
public:
    PlayerParser() = delete;

    // Fields: baseMaxHealth (>= 1), baseMoveSpeed (> 0), colliderRadius (> 0).
    static std::optional<PlayerData> Parse(ContentFields& fields);
};
