#pragma once
// The passive objects the player carries. While carried, each object's stat contributions
// count toward the player's stats; the same object may be carried several times and each
// copy counts. Objects come in from the shop or a chest and leave only by recycling.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ObjectDataSO;
class PlayerStatsManager;

class PlayerObjects : public engine::Component {
public:
    // Authored: what the player carries from the start of a run (may be empty).
    std::vector<const ObjectDataSO*> startingObjects;

    // The carried objects in the order they came in.
    const std::vector<const ObjectDataSO*>& Objects() const { return objects_; }

    // Carries one more copy and adds its stats (which refills the player's health).
    void AddObject(const ObjectDataSO& objectData);
    // Drops one copy, pays its recycle price into the run currency and takes its stats away.
    void RecycleObject(const ObjectDataSO& objectData);

    void Awake() override;
    void Start() override;

private:
    std::vector<const ObjectDataSO*> objects_;
    engine::Ref<PlayerStatsManager> playerStatsManager_;
};
