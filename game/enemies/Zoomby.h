#pragma once
// The boss. It idles for a random time, walks to a random point in the middle of the
// arena, then plays its attack animation, whose events fire a turning fan of bullets
// (Attack, once per shot) and end the attack (SetIdleState). It has its own health bar,
// does not chase the player, and its death leaves no drop.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/enemies/Enemy.h"

namespace engine {
class Animator;
class Slider;
class Text;
}  // namespace engine

class RangeEnemyAttack;

class Zoomby : public Enemy {
public:
    enum class State { None = 0, Idle = 1, Moving = 2, Attacking = 3 };

    // Each shot of an attack turns this far clockwise from the one before.
    static constexpr float kShotTurnDegrees = 45.f;
    // Close enough to the target to start attacking.
    static constexpr float kArrivalDistance = 0.01f;

    // Authored
    engine::Ref<engine::Slider> healthBar;  // hidden until the spawn sequence completes
    engine::Ref<engine::Text> healthText;
    engine::Ref<engine::Animator> animator;  // states "Idle", "Move" and "Attack"
    float maxIdleDuration = 1.f;             // longest idle period, seconds (at least 1)
    float moveSpeed = 1.f;                   // world units per second while moving

    void PassAway() override;

    State state() const { return state_; }
    float timer() const { return timer_; }
    float idleDuration() const { return idleDuration_; }
    engine::Vector2 targetPosition() const { return targetPosition_; }
    int attackCounter() const { return attackCounter_; }
    engine::Ref<RangeEnemyAttack> attack() const { return attack_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ManageStates();
    void SetIdleState();
    void ManageIdleState();
    void StartMovingState();
    void ManageMovingState();
    void StartAttackingState();
    void ManageAttackingState() {}  // the attack animation drives the attack
    void Attack();
    void SpawnSequenceCompletedCallback();
    void UpdateHealthBar();
    void DamageTakenCallback(int damage, engine::Vector2 position, bool isCritical);
    engine::Vector2 GetRandomPosition() const;
    void PlayAnimation(const char* state);

    State state_ = State::None;
    float timer_ = 0.f;
    float idleDuration_ = 0.f;
    engine::Vector2 targetPosition_{0.f};
    int attackCounter_ = 0;
    engine::Ref<RangeEnemyAttack> attack_;

    engine::Connection spawnConnection_;
    engine::Connection damageConnection_;
    engine::Connection attackEventConnection_;
    engine::Connection idleEventConnection_;
};
