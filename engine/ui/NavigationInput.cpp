/*
 * Turns keys, gamepad buttons and the left stick into at most one navigation command per poll,
 * with repeats while a direction is held. Poll first looks for new presses and takes the
 * strongest; without one it lets HeldMove say which direction is still held and times its repeats.
 * The stick's direction, the held command and its time are kept between calls, so Poll needs one
 * call per frame, after the input has been fed.
 */
#include "engine/ui/NavigationInput.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

using Command = NavigationCommand;

constexpr std::array<std::pair<Key, Command>, 6> kKeys{{
    {Key::Up, Command::Up},
    {Key::Down, Command::Down},
    {Key::Left, Command::Left},
    {Key::Right, Command::Right},
    {Key::Enter, Command::Submit},
    {Key::Escape, Command::Back},
}};

constexpr std::array<std::pair<GamepadButton, Command>, 6> kButtons{{
    {GamepadButton::DPadUp, Command::Up},
    {GamepadButton::DPadDown, Command::Down},
    {GamepadButton::DPadLeft, Command::Left},
    {GamepadButton::DPadRight, Command::Right},
    {GamepadButton::South, Command::Submit},
    {GamepadButton::East, Command::Back},
}};

Command CommandOf(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Up: return Command::Up;
        case MoveDirection::Down: return Command::Down;
        case MoveDirection::Left: return Command::Left;
        case MoveDirection::Right: return Command::Right;
    }
    return Command::None;
}

// Back outranks Submit, which outranks a move (the order of the enumeration, from the end).
Command Stronger(Command a, Command b) { return static_cast<int>(b) > static_cast<int>(a) ? b : a; }

bool IsMove(Command command) { return NavigationInput::MoveOf(command).has_value(); }

}  // namespace

Command NavigationInput::FromKey(Key key) {
    for (const auto& [k, command] : kKeys) {
        if (k == key) return command;
    }
    return Command::None;
}

Command NavigationInput::FromButton(GamepadButton button) {
    for (const auto& [b, command] : kButtons) {
        if (b == button) return command;
    }
    return Command::None;
}

std::optional<MoveDirection> NavigationInput::MoveOf(Command command) {
    switch (command) {
        case Command::Up: return MoveDirection::Up;
        case Command::Down: return MoveDirection::Down;
        case Command::Left: return MoveDirection::Left;
        case Command::Right: return MoveDirection::Right;
        default: return std::nullopt;
    }
}

std::optional<MoveDirection> NavigationInput::StickDirection(Vector2 stick, bool wasPushed) {
    // The larger axis decides and a tie goes sideways: (0.6, -0.8) is a push of 0.8 down.
    const bool sideways = std::abs(stick.x) >= std::abs(stick.y);
    const float amount = sideways ? std::abs(stick.x) : std::abs(stick.y);
    // The threshold depends on whether the stick was already pushed, so with kStickRelease below
    // kStickPush a stick wavering between the two does not press again and again.
    if (amount < (wasPushed ? kStickRelease : kStickPush)) return std::nullopt;
    if (sideways) return stick.x > 0.f ? MoveDirection::Right : MoveDirection::Left;
    return stick.y > 0.f ? MoveDirection::Up : MoveDirection::Down;
}

Command NavigationInput::HeldMove() const {
    // The first match wins: keys come before buttons and buttons before the stick, and with the Up
    // and Down keys both held the answer is Up.
    for (const auto& [key, command] : kKeys) {
        if (IsMove(command) && Input::GetKey(key)) return command;
    }
    for (const auto& [button, command] : kButtons) {
        if (IsMove(command) && Input::GetGamepadButton(button)) return command;
    }
    return stick_ ? CommandOf(*stick_) : Command::None;
}

Command NavigationInput::Poll(float unscaledDeltaTime) {
    Command pressed = Command::None;
    for (const auto& [key, command] : kKeys) {
        if (Input::GetKeyDown(key)) pressed = Stronger(pressed, command);
    }
    for (const auto& [button, command] : kButtons) {
        if (Input::GetGamepadButtonDown(button)) pressed = Stronger(pressed, command);
    }
    const Vector2 stickValue{Input::GetGamepadAxis(GamepadAxis::LeftX),
                             Input::GetGamepadAxis(GamepadAxis::LeftY)};
    const std::optional<MoveDirection> stick = StickDirection(stickValue, stick_.has_value());
    // A stick that comes to point somewhere new is a press of that direction.
    if (stick && stick != stick_) pressed = Stronger(pressed, CommandOf(*stick));
    // Stored after the comparison with the old direction and before HeldMove, which reads it.
    stick_ = stick;

    if (pressed != Command::None) {
        // Submit and Back do not repeat; a direction still held beneath them starts its delay
        // afresh on the next poll.
        held_ = IsMove(pressed) ? pressed : Command::None;
        heldSeconds_ = 0.f;
        return pressed;
    }
    const Command held = HeldMove();
    // A direction that becomes the held one without a press, such as Left when Up is let go first,
    // only starts the timer and gives no move yet.
    if (held == Command::None || held != held_) {
        held_ = held;
        heldSeconds_ = 0.f;
        return Command::None;
    }
    heldSeconds_ += unscaledDeltaTime;
    if (heldSeconds_ < kRepeatDelay) return Command::None;
    // Subtracting the interval keeps the time left over: with a delay of 0.5 and an interval of
    // 0.1, a repeat at 0.52 leaves 0.42, and the next is due 0.08 later.
    heldSeconds_ -= kRepeatInterval;
    return held;
}

}  // namespace engine
