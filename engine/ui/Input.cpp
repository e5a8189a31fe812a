/*
 * Keeps one shared input state for the whole program and turns raw up and down reports into held,
 * pressed and released flags. The getters read that state and the feeding calls write it, so the
 * order within a frame matters: BeginFrame clears the one-frame flags, then the frame's reports
 * set them. Mouse and touch meet in SetPrimaryPointer, and primaryFinger decides which of them
 * drives the pointer. Capture and Restore copy the state as a whole.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

struct KeyName {
    std::string_view name;
    Key key;
};

constexpr std::array<KeyName, 18> kNamedKeys{{
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"escape", Key::Escape},
    {"esc", Key::Escape},
    {"space", Key::Space},
    {"enter", Key::Enter},
    {"return", Key::Enter},
    {"tab", Key::Tab},
    {"backspace", Key::Backspace},
    {"shift", Key::LeftShift},
    {"left shift", Key::LeftShift},
    {"right shift", Key::RightShift},
    {"uparrow", Key::Up},
    {"downarrow", Key::Down},
    {"leftarrow", Key::Left},
    {"rightarrow", Key::Right},
}};

template <class E>
constexpr int Index(E value) {
    return static_cast<int>(value);
}

// Flags are raised only on a change, so repeated reports of a held key give no second press. They
// are not lowered here: a key that goes down and up between two BeginFrame calls ends with pressed
// and released both true and held false, so the tap is not lost.
void SetButton(InputButton& button, bool down) {
    if (down && !button.held) button.pressed = true;
    if (!down && button.held) button.released = true;
    button.held = down;
}

void ClearFrame(InputButton& button) { button.pressed = button.released = false; }

InputSnapshot& state() {
    static InputSnapshot s;
    return s;
}

}  // namespace

Vector2 Input::pointerPosition() { return state().pointerPosition; }
bool Input::pointerHeld() { return state().pointer.held; }
bool Input::pointerPressedThisFrame() { return state().pointer.pressed; }
bool Input::pointerReleasedThisFrame() { return state().pointer.released; }
bool Input::pointerIsTouch() { return state().pointerTouch; }
Vector2 Input::scrollDelta() { return state().scrollDelta; }
int Input::touchCount() { return static_cast<int>(state().touches.size()); }
bool Input::gamepadConnected() { return state().gamepadConnected; }
void Input::AddScrollDelta(Vector2 delta) { state().scrollDelta += delta; }

void Input::SetPrimaryPointer(Vector2 position, bool down, bool touch) {
    InputSnapshot& s = state();
    s.pointerPosition = position;
    SetButton(s.pointer, down);
    s.pointerTouch = touch;
}

// An index out of range gives a default Touch, finger 0 in phase Began, so compare with
// touchCount() first.
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return state().touches[static_cast<size_t>(index)];
}

bool Input::GetKey(Key key) {
    return key != Key::Unknown && key != Key::Count && state().keys[Index(key)].held;
}
bool Input::GetKeyDown(Key key) {
    return key != Key::Unknown && key != Key::Count && state().keys[Index(key)].pressed;
}
bool Input::GetKeyUp(Key key) {
    return key != Key::Unknown && key != Key::Count && state().keys[Index(key)].released;
}

Key Input::KeyFromName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // The arithmetic relies on Key listing A to Z, and Digit0 to Digit9, without gaps: "d" gives A
    // + 3.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
        return static_cast<Key>(Index(Key::A) + (lower[0] - 'a'));
    }
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') {
        return static_cast<Key>(Index(Key::Digit0) + (lower[0] - '0'));
    }
    if (lower.size() >= 2 && lower[0] == 'f') {
        const std::string digits = lower.substr(1);
        if (std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
            const int number = std::stoi(digits);
            if (number >= 1 && number <= 12) return static_cast<Key>(Index(Key::F1) + number - 1);
        }
    }
    for (const KeyName& entry : kNamedKeys) {
        if (entry.name == lower) return entry.key;
    }
    return Key::Unknown;
}

float Input::GetGamepadAxis(GamepadAxis axis) {
    return axis == GamepadAxis::Count ? 0.f : state().axes[Index(axis)];
}

bool Input::GetGamepadButton(GamepadButton button) {
    return button != GamepadButton::Count && state().padButtons[Index(button)].held;
}

bool Input::GetGamepadButtonDown(GamepadButton button) {
    return button != GamepadButton::Count && state().padButtons[Index(button)].pressed;
}

void Input::BeginFrame() {
    InputSnapshot& s = state();
    ClearFrame(s.pointer);
    s.scrollDelta = {0.f, 0.f};
    for (auto& key : s.keys) ClearFrame(key);
    for (auto& button : s.padButtons) ClearFrame(button);
    // Ended touches stay listed for the frame in which they ended and go here; the rest become
    // Stationary until a report moves them.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : s.touches) t.phase = TouchPhase::Stationary;
}

void Input::SetPointer(float x, float y, bool down) {
    // While a finger steers the pointer, mouse reports do not take it over.
    if (state().primaryFinger >= 0) return;
    SetPrimaryPointer({x, y}, down, false);
}

void Input::SetTouch(int fingerId, float x, float y, bool down) {
    InputSnapshot& s = state();
    // Ended entries are passed over, so a finger id used again within the same frame starts a new
    // touch instead of reviving the old one.
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [fingerId](const Touch& t) {
        return t.fingerId == fingerId && t.phase != TouchPhase::Ended;
    });
    const Vector2 position{x, y};
    if (it == s.touches.end()) {
        if (!down) return;
        s.touches.push_back({fingerId, position, TouchPhase::Began});
        if (s.primaryFinger < 0) s.primaryFinger = fingerId;
    } else {
        const bool moved = it->position != position;
        it->position = position;
        // Began is kept through moves in the same frame, so the game does not miss the start of
        // the touch.
        if (!down) {
            it->phase = TouchPhase::Ended;
        } else if (it->phase != TouchPhase::Began && moved) {
            it->phase = TouchPhase::Moved;
        }
    }
    if (fingerId != s.primaryFinger) return;
    SetPrimaryPointer(position, down, true);
    // Other fingers still down do not inherit the pointer; it waits for a new finger or a mouse
    // report.
    if (!down) s.primaryFinger = -1;
}

void Input::SetKey(Key key, bool down) {
    if (key == Key::Unknown || key == Key::Count) return;
    SetButton(state().keys[Index(key)], down);
}

void Input::SetGamepadConnected(bool connected) {
    InputSnapshot& s = state();
    s.gamepadConnected = connected;
    if (connected) return;
    std::fill(std::begin(s.axes), std::end(s.axes), 0.f);
    // Going through SetButton gives buttons held at the disconnect their released flag.
    for (auto& button : s.padButtons) SetButton(button, false);
}

void Input::SetGamepadAxis(GamepadAxis axis, float value) {
    if (axis == GamepadAxis::Count) return;
    state().axes[Index(axis)] = std::clamp(value, -1.f, 1.f);
}

void Input::SetGamepadButton(GamepadButton button, bool down) {
    if (button == GamepadButton::Count) return;
    SetButton(state().padButtons[Index(button)], down);
}

// Replacing the state raises no released flags, unlike a release fed through the setters.
void Input::Reset() { state() = InputSnapshot(); }

InputSnapshot Input::Capture() { return state(); }

void Input::Restore(const InputSnapshot& snapshot) { state() = snapshot; }

}  // namespace engine
