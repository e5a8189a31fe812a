#pragma once
// Walks the player: every physics step the body's velocity is the joystick's move vector
// times the move speed (base speed scaled by the MoveSpeed stat) times the step length.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/MobileJoystick.h"
#include "game/stats/IPlayerStatsDependency.h"

class PlayerController : public engine::Component, public IPlayerStatsDependency {
public:
    // Authored
    engine::Ref<MobileJoystick> playerJoystick;
    float baseMoveSpeed = 0.f;

    void UpdateStats(PlayerStatsManager& playerStatsManager) override;
    // 0 until the first stat broadcast: the player stands still until then.
    float moveSpeed() const { return moveSpeed_; }

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody2D> rig_;
    float moveSpeed_ = 0.f;
};
