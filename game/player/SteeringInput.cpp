/*
 * Turns held keys or a tilted left stick into one direction. Direction asks the keys first and
 * falls back to the stick when they yield zero.
 */
#include "game/player/SteeringInput.h"

#include <glm/geometric.hpp>

#include "engine/ui/Input.h"

using engine::Input;
using engine::Key;
using engine::Vector2;

namespace {
float Axis(Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
    // Either key of a pair counts once, and opposite sides cancel: A with D gives 1 - 1 = 0, so
    // the stick may then steer.
    const bool minus = Input::GetKey(negative) || Input::GetKey(negativeAlt);
    const bool plus = Input::GetKey(positive) || Input::GetKey(positiveAlt);
    return static_cast<float>(plus) - static_cast<float>(minus);
}
}  // namespace

Vector2 SteeringInput::Direction() {
    const Vector2 keys = KeyDirection();
    return keys != Vector2(0.f) ? keys : StickDirection();
}

Vector2 SteeringInput::KeyDirection() {
    const Vector2 keys{Axis(Key::A, Key::Left, Key::D, Key::Right), Axis(Key::S, Key::Down, Key::W, Key::Up)};
    // Without this a diagonal would be longer than a straight push: W with D gives (1, 1), which
    // becomes about (0.71, 0.71).
    return engine::Normalized(keys);
}

Vector2 SteeringInput::StickDirection() {
    if (!Input::gamepadConnected()) return Vector2(0.f);
    const Vector2 stick{Input::GetGamepadAxis(engine::GamepadAxis::LeftX),
                        Input::GetGamepadAxis(engine::GamepadAxis::LeftY)};
    // The dead zone is round, measured on the whole tilt: (0.2, 0.2) has length 0.28 and steers,
    // though each axis alone is below 0.25.
    return glm::length(stick) < kStickDeadZone ? Vector2(0.f) : engine::Normalized(stick);
}
