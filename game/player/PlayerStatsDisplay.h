#pragma once
// The player's own stat list: one pre-built row per stat, refreshed on every stat broadcast
// (also while its panel is hidden), values coloured by their sign.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/stats/IPlayerStatsDependency.h"

namespace engine {
class Transform;
}

class PlayerStatsDisplay : public engine::Component, public IPlayerStatsDependency {
public:
    // Authored: holds at least one StatContainer row per stat, in stat order.
    engine::Ref<engine::Transform> playerStatContainersParent;

    void UpdateStats(PlayerStatsManager& playerStatsManager) override;
};
