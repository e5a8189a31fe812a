#pragma once
// A game screen with the floating joystick (256-unit outline, 128-unit knob) over a
// whole-screen zone, and a player whose body the joystick steers: rigid body, controller,
// animator switcher and stats. Screen size sets the canvas scale (1920 x 1080 is 1).
#include <memory>

#include "engine/core/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/RectTransform.h"
#include "game/player/MobileJoystick.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStatsManager.h"
#include "game/stats/CharacterDataSO.h"

struct SteeringRig {
    static constexpr float kBaseMoveSpeed = 2.f;

    engine::testing::SceneHarness h;
    engine::testing::UiDriver driver{h.engine()};
    CharacterDataSO character;
    float scale = 1.f;

    MobileJoystick* joystick = nullptr;
    engine::RectTransform* outline = nullptr;
    engine::RectTransform* knob = nullptr;
    engine::Transform* visual = nullptr;
    engine::Rigidbody2D* rig = nullptr;
    PlayerController* controller = nullptr;
    engine::Animator* animator = nullptr;

    explicit SteeringRig(float canvasScale = 1.f, float moveSpeedStat = 0.f);
    ~SteeringRig();

    // Screen pixels of a point given in reference (1920 x 1080) units.
    engine::Vector2 Screen(engine::Vector2 reference) const { return reference * scale; }
    engine::Vector2 Centre() const { return Screen({960.f, 540.f}); }
    float FacingY() const { return visual->localEulerAngles().y; }
};
