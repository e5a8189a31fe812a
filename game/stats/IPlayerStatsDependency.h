#pragma once
// Anything whose numbers follow the player's stats. PlayerStatsManager calls UpdateStats on
// every implementer, inactive ones included, after any change of a stat source; implementers
// recompute from their own base values each time, so repeated calls never compound.
class PlayerStatsManager;

class IPlayerStatsDependency {
public:
    virtual ~IPlayerStatsDependency() = default;
    virtual void UpdateStats(PlayerStatsManager& playerStatsManager) = 0;
};
