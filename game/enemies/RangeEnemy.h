#pragma once
// Walks toward the player until the player is within playerDetectionRadius, then stands
// and shoots through its RangeEnemyAttack. It always faces the player by the sign of its
// x scale.
#include "engine/core/Ref.h"
#include "game/enemies/Enemy.h"

class RangeEnemyAttack;

class RangeEnemy : public Enemy {
public:
    void Start() override;
    void Update() override;

    engine::Ref<RangeEnemyAttack> attack() const { return attack_; }

private:
    void ManageAttack();
    void FacePlayer(const Player& target);

    engine::Ref<RangeEnemyAttack> attack_;
};
