#pragma once
// NavigationInput: what the keyboard and a game controller ask of the focus this frame.
// Arrows, the d-pad and the left stick move it; Enter or A (the south face button) presses
// the focused control; Esc or B (east) goes back. A move held down repeats, first after
// kRepeatDelay and then every kRepeatInterval seconds of real time, so a long list can be
// run through without tapping.
#include <optional>

#include "engine/core/Vector.h"
#include "engine/ui/Input.h"
#include "engine/ui/SpatialNavigation.h"

namespace engine {

enum class NavigationCommand { None, Up, Down, Left, Right, Submit, Back };

class NavigationInput {
public:
    static constexpr float kRepeatDelay = 0.45f;
    static constexpr float kRepeatInterval = 0.12f;
    // The stick counts as pushed beyond kStickPush along its main axis, and as let go once it
    // is back within kStickRelease, so a stick resting near the edge does not flicker.
    static constexpr float kStickPush = 0.6f;
    static constexpr float kStickRelease = 0.35f;

    static NavigationCommand FromKey(Key key);
    static NavigationCommand FromButton(GamepadButton button);
    // The move a command makes; nothing for None, Submit and Back.
    static std::optional<MoveDirection> MoveOf(NavigationCommand command);
    // The direction the stick points in (its main axis, up positive), given whether it was
    // pushed the frame before; nothing when it rests.
    static std::optional<MoveDirection> StickDirection(Vector2 stick, bool wasPushed);

    // This frame's command from Input: Back before Submit before a move, a fresh press
    // before a repeat. Call once a frame with the real (unscaled) frame time.
    NavigationCommand Poll(float unscaledDeltaTime);

private:
    // The move held on any device now (keys, d-pad, stick), or None.
    NavigationCommand HeldMove() const;

    std::optional<MoveDirection> stick_;
    NavigationCommand held_ = NavigationCommand::None;
    float heldSeconds_ = 0.f;
};

}  // namespace engine
