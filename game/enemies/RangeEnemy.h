#pragma once
// Walks toward the player until the player is within playerDetectionRadius, then stands
// and shoots through its RangeEnemyAttack. It always faces the player by the sign of its
// x scale.
#include <cstddef>

#include "engine/core/Ref.h"
#include "game/enemies/Enemy.h"

class RangeEnemyAttack;

class RangeEnemy : public Enemy {
public:
    void Start() override;
    void Update() override;

    const engine::Ref<RangeEnemyAttack>& attack() const { return attack_; }

private:
    void ManageAttack();
    void FacePlayer(const Player& target);
    // What attack().get() gives, kept as the base keeps the movement (Enemy::MovementNow).
    RangeEnemyAttack* AttackNow() {
        if (!KeptRefsHold()) KeepRefs();
        return attackNow_;
    }
    void KeepRefs() override;

    // Read every frame, first: it shares the base's last cache line.
    RangeEnemyAttack* attackNow_ = nullptr;
    engine::Ref<RangeEnemyAttack> attack_;
    // Up to whole cache lines (see Enemy.h).
    std::byte linePadding_[48];
};
