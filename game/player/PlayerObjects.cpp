#include "game/player/PlayerObjects.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/drops/CurrencyManager.h"
#include "game/player/PlayerStatsManager.h"
#include "game/stats/ObjectDataSO.h"

void PlayerObjects::Awake() {
    playerStatsManager_ = engine::Ref<PlayerStatsManager>(GetComponent<PlayerStatsManager>());
    objects_ = startingObjects;
}

void PlayerObjects::Start() {
    // The starting objects are listed already; only their stats still have to count.
    if (!playerStatsManager_) return;
    for (const ObjectDataSO* object : objects_) playerStatsManager_->AddObject(object->BaseStats());
}

void PlayerObjects::AddObject(const ObjectDataSO& objectData) {
    const StatDictionary stats = objectData.BaseStats();
    engine::Log::Info("Adding object from playerObject : " + std::to_string(stats.size()));
    objects_.push_back(&objectData);
    if (playerStatsManager_) playerStatsManager_->AddObject(stats);
}

void PlayerObjects::RecycleObject(const ObjectDataSO& objectData) {
    // One copy only; the price and the stats go whether or not it was listed, the
    // inventory only ever offers carried objects.
    const auto copy = std::find(objects_.begin(), objects_.end(), &objectData);
    if (copy != objects_.end()) objects_.erase(copy);
    if (CurrencyManager::instance) CurrencyManager::instance->AddCurrency(objectData.RecyclePrice());
    if (playerStatsManager_) playerStatsManager_->RemoveObjectStats(objectData.BaseStats());
}
