/*
 * Keeps three tables per stat (base values, level-up bonuses, object contributions) and sums them
 * on demand, so no total is stored that could go stale. Awake fills the tables and Start sends the
 * first broadcast. From then on a change edits one table and ends in UpdatePlayerStats, where the
 * dependencies are handed this manager to read the new sums from.
 */
#include "game/player/PlayerStatsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/characters/CharacterSelectionManager.h"
#include "game/stats/CharacterDataSO.h"
#include "game/stats/IPlayerStatsDependency.h"

void PlayerStatsManager::Awake() {
    characterConnection_ = CharacterSelectionManager::onCharacterSelected.Connect(
        [this](const CharacterDataSO& data) { CharacterSelectedCallback(data); });
    // With no authored character, the base values of a default-constructed CharacterDataSO stand
    // in.
    playerStats_ = playerData ? playerData->BaseStats() : CharacterDataSO().BaseStats();
    for (const auto& [stat, value] : playerStats_) {
        // A zero entry for each base stat is what lets AddPlayerStat find its key later.
        addends_.Add(stat, 0.f);
        objectAddends_.Add(stat, 0.f);
    }
}

void PlayerStatsManager::Start() { UpdatePlayerStats(); }

void PlayerStatsManager::AddPlayerStat(Stat stat, float value) {
    // A stat without an entry is logged and its bonus dropped; the broadcast below still runs.
    if (float* current = addends_.Find(stat)) {
        *current = *current + value;
    } else {
        engine::Log::Error("The key " + ToString(stat) +
                           " has not been found, this is not normal !!! Review your code !!!!");
    }
    UpdatePlayerStats();
}

void PlayerStatsManager::AddObject(const StatDictionary& objectStats) {
    for (const auto& [stat, value] : objectStats) objectAddends_[stat] = value + objectAddends_[stat];
    UpdatePlayerStats();
}

void PlayerStatsManager::RemoveObjectStats(const StatDictionary& objectStats) {
    // Nothing remembers which object gave what, so pass the same figures that AddObject received:
    // adding 5 and removing 5 returns the stat to where it was.
    for (const auto& [stat, value] : objectStats) objectAddends_[stat] = objectAddends_[stat] - value;
    UpdatePlayerStats();
}

float PlayerStatsManager::ValueOf(const StatDictionary& stats, Stat stat) {
    // A stat absent from a table counts as zero, so GetStatValue can sum tables with different
    // keys: base 10, bonus 3 and no object entry give 13.
    const float* value = stats.Find(stat);
    return value ? *value : 0.f;
}

float PlayerStatsManager::GetStatValue(Stat stat) const {
    const float withBonus = ValueOf(playerStats_, stat) + ValueOf(addends_, stat);
    return withBonus + ValueOf(objectAddends_, stat);
}

void PlayerStatsManager::UpdatePlayerStats() {
    for (IPlayerStatsDependency* dependency : scene().FindObjectsOfType<IPlayerStatsDependency>(true)) {
        dependency->UpdateStats(*this);
    }
}

void PlayerStatsManager::CharacterSelectedCallback(const CharacterDataSO& characterData) {
    // Only the address is kept, so the character data must outlive its use here. Bonuses and
    // object contributions stay as they are; just the base values change.
    playerData = &characterData;
    playerStats_ = characterData.BaseStats();
    UpdatePlayerStats();
}
