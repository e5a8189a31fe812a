#pragma once
// Steering without the on-screen stick: the keyboard (WASD and the arrow keys) and a
// gamepad's left stick. The answer is a direction only; the joystick turns it into a full
// deflection, so keys and stick move and turn the player exactly as a stick pushed to its
// edge would.
#include "engine/core/Vector.h"

class SteeringInput {
public:
    SteeringInput() = delete;

    // Below this tilt the left stick counts as centred (worn sticks rest slightly off).
    static constexpr float kStickDeadZone = 0.25f;

    // A unit vector (x right, y up) toward where the keys or the stick point; zero when
    // nothing steers. Held keys win over the stick.
    static engine::Vector2 Direction();

private:
    static engine::Vector2 KeyDirection();
    static engine::Vector2 StickDirection();
};
