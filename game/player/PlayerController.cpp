/*
 * Turns the joystick's move vector into the body's velocity, at a speed that stat broadcasts set.
 */
#include "game/player/PlayerController.h"

#include "engine/core/Time.h"
#include "game/player/PlayerStatsManager.h"

void PlayerController::Start() {
    rig_ = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
}

void PlayerController::UpdateStats(PlayerStatsManager& playerStatsManager) {
    // The stat is a percentage on top of the base: a base of 100 with MoveSpeed 20 gives 120.
    moveSpeed_ = baseMoveSpeed * (playerStatsManager.GetStatValue(Stat::MoveSpeed) / 100.f + 1.f);
}

void PlayerController::FixedUpdate() {
    if (!rig_ || !playerJoystick) return;
    const engine::Vector3 move = playerJoystick->GetMoveVector();
    rig_->SetVelocity(engine::Vector2(move.x, move.y) * moveSpeed_ * engine::Time::fixedDeltaTime());
}
