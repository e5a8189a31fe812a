#pragma once
// The one place where the player's twelve stats are known. Each stat is the character's
// base value plus the level-up bonuses taken plus the carried objects' contributions.
// After any change every IPlayerStatsDependency (inactive ones too) is told to recompute.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/stats/Stat.h"
#include "game/stats/StatDictionary.h"

class CharacterDataSO;

class PlayerStatsManager : public engine::Component {
public:
    // Authored: the default character, replaced when one is chosen.
    const CharacterDataSO* playerData = nullptr;

    // Adds a level-up bonus to the stat.
    void AddPlayerStat(Stat stat, float value);
    // Adds / removes a carried object's contributions.
    void AddObject(const StatDictionary& objectStats);
    void RemoveObjectStats(const StatDictionary& objectStats);
    // base + bonuses + objects, added in that order.
    float GetStatValue(Stat stat) const;

    const StatDictionary& playerStats() const { return playerStats_; }
    const StatDictionary& addends() const { return addends_; }
    const StatDictionary& objectAddends() const { return objectAddends_; }

    void Awake() override;
    void Start() override;

private:
    void UpdatePlayerStats();
    void CharacterSelectedCallback(const CharacterDataSO& characterData);
    static float ValueOf(const StatDictionary& stats, Stat stat);

    StatDictionary playerStats_;
    StatDictionary addends_;
    StatDictionary objectAddends_;
    engine::Connection characterConnection_;
};
