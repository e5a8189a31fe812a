#pragma once
// Input: the state of the pointer, touches, keys and gamepad for the current frame.
// Positions are screen pixels with the origin at the bottom-left corner.
// The app (or a test) feeds it: Input::BeginFrame() first, then the frame's events through
// the Set* functions, then the frame runs and the game reads the getters. Independent of SDL.
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {

enum class Key {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Up,
    Down,
    Left,
    Right,
    Escape,
    Space,
    Enter,
    Tab,
    Backspace,
    LeftShift,
    RightShift,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

// Stick axes run from -1 to 1, with up and right positive; triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Face buttons by position: South is A on most pads, East is B.
enum class GamepadButton {
    South,
    East,
    West,
    North,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position{0.f, 0.f};
    TouchPhase phase = TouchPhase::Began;
    bool operator==(const Touch&) const = default;
};

// A key or button: held now, and whether it went down or up since the frame began.
struct InputButton {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool operator==(const InputButton&) const = default;
};

// Everything Input holds: what a frame's input was, to record it and to give it back in a
// replay exactly as it was.
struct InputSnapshot {
    Vector2 pointerPosition{0.f, 0.f};
    InputButton pointer;
    bool pointerTouch = false;
    Vector2 scrollDelta{0.f, 0.f};
    std::vector<Touch> touches;
    int primaryFinger = -1;
    std::array<InputButton, static_cast<size_t>(Key::Count)> keys{};
    bool gamepadConnected = false;
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes{};
    std::array<InputButton, static_cast<size_t>(GamepadButton::Count)> padButtons{};
    bool operator==(const InputSnapshot&) const = default;
};

class Input {
public:
    // Primary pointer: the mouse, or the first finger while touches are down.
    static Vector2 pointerPosition();
    static bool pointerHeld();
    static bool pointerPressedThisFrame();
    static bool pointerReleasedThisFrame();
    // The primary pointer is a finger (no hovering between taps).
    static bool pointerIsTouch();
    // Mouse wheel movement this frame (y positive away from the user).
    static Vector2 scrollDelta();

    static int touchCount();
    static Touch GetTouch(int index);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // "W", "Up", "Escape", "Space", "Enter" (or "Return"), "F11", "0"...; Unknown if none.
    static Key KeyFromName(std::string_view name);

    static bool gamepadConnected();
    static float GetGamepadAxis(GamepadAxis axis);
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);

    // Feeding. BeginFrame clears the pressed/released flags, the wheel and ended touches.
    static void BeginFrame();
    static void SetPointer(float x, float y, bool down);
    static void SetPointerPosition(float x, float y) { SetPointer(x, y, pointerHeld()); }
    // A finger down, moved or lifted; the first finger down also drives the primary pointer.
    static void SetTouch(int fingerId, float x, float y, bool down);
    static void AddScrollDelta(Vector2 delta);
    static void SetKey(Key key, bool down);
    static void SetGamepadConnected(bool connected);
    static void SetGamepadAxis(GamepadAxis axis, float value);
    static void SetGamepadButton(GamepadButton button, bool down);
    // Everything released and centred (tests, focus loss).
    static void Reset();

    // The whole state, as the frame's code reads it; Restore puts such a state back as it was.
    static InputSnapshot Capture();
    static void Restore(const InputSnapshot& snapshot);

private:
    // The state lives in Input.cpp.
    static void SetPrimaryPointer(Vector2 position, bool down, bool touch);
};

}  // namespace engine
