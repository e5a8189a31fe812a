#pragma once
// Walks into the player and strikes at most attackFrequency times a second while the
// player is within playerDetectionRadius. The strike timer stops once it is ready, so a
// ready enemy strikes on the first frame the player comes close.
#include "game/enemies/Enemy.h"

class MeleeEnemy : public Enemy {
private:
    // What a frame step reads of its own, first: it shares the base's last cache line.
    float attackDelay_ = 1.f;
    float attackTimer_ = 0.f;

public:
    // Authored
    int damage = 1;
    float attackFrequency = 1.f;  // strikes per second at most

    void Start() override;
    void Update() override;

    float attackDelay() const { return attackDelay_; }
    float attackTimer() const { return attackTimer_; }

private:
    void Wait();
    void TryAttack();
    void Attack();
};
