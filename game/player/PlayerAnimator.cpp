#include "game/player/PlayerAnimator.h"

#include <glm/geometric.hpp>

void PlayerAnimator::Awake() { rig_ = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>()); }

void PlayerAnimator::FixedUpdate() {
    if (!rig_ || !animator) return;
    const double speed = glm::length(rig_->velocity());
    // Playing the state already playing does not restart it, so asking every step is cheap.
    animator->Play(speed < kIdleSpeed ? "Idle" : "Move");
}
