#pragma once
// Switches the player's animator between "Idle" and "Move" by whether its body moves,
// checked every physics step.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"

class PlayerAnimator : public engine::Component {
public:
    // Below this speed (world units per second) the player counts as standing.
    static constexpr double kIdleSpeed = 0.001;

    // Authored
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody2D> rig_;
};
