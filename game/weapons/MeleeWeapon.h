#pragma once
// A weapon that swings. While idle it points at the closest enemy in range and counts time;
// once its attack delay has passed it plays its "Attack" animation and, until the clip's
// StopAttack event, strikes every enemy its hit box touches, each at most once per swing.
// Its reach never grows with the player's Range.
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/weapons/Weapon.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine

class MeleeWeapon : public Weapon {
public:
    enum class State { Idle = 0, Attack = 1 };

    // The animator state of a swing, and the clip events a swing listens to.
    static constexpr const char* attackState = "Attack";
    static constexpr const char* stopAttackEvent = "StopAttack";
    static constexpr const char* attackingEvent = "Attacking";

    // Authored
    engine::Ref<engine::Transform> hitDetectionTransform;  // centre and angle of the hit box
    engine::Ref<engine::BoxCollider2D> hitCollider;        // its size (kept out of the physics world)

    State state() const { return state_; }

    void UpdateStats(PlayerStatsManager& playerStatsManager) override;

    void Awake() override;
    void Update() override;

private:
    void AutoAim();
    void ManageAttack();
    void IncrementAttackTimer();
    void StartAttack();
    // The hit test of one frame of a swing.
    void Attack();
    // A hit test the content's animation may call by event.
    void Attacking();
    void StopAttack();
    bool AlreadyDamaged(const Enemy& enemy) const;

    State state_ = State::Idle;
    // The enemies struck in this swing, found by address: a crowd in the box is looked up once
    // per candidate a frame, not compared against every enemy struck so far. The Ref tells a
    // struck enemy from a new one made in its freed block.
    std::unordered_map<const Enemy*, engine::Ref<Enemy>> damagedEnemies_;
    engine::Connection stopAttackConnection_;
    engine::Connection attackingConnection_;
};
