/*
 * Feeds raw key, pointer, touch and gamepad reports into the static Input state and checks what it
 * answers. BeginFrame marks the start of a frame: presses and releases reported after it count as
 * this frame's until the next call. Reports may come in any order within a frame, and the queries
 * reflect them at once. The last test saves the whole state, wipes it and restores it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Input.h"

namespace engine {
namespace {

// Input is static and would carry held keys or fingers from one test into the next, so it is reset
// both before and after each one.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

// Case does not matter ("a" finds A), Return and Enter are the same key, and a name that looks
// like a function key but is not a known one, such as F13 or Fx, gives Unknown.
TEST_F(InputTest, KeysByName) {
    const std::pair<const char*, Key> cases[] = {
        {"W", Key::W},         {"a", Key::A},
        {"Up", Key::Up},       {"Escape", Key::Escape},
        {"Space", Key::Space}, {"Return", Key::Enter},
        {"Enter", Key::Enter}, {"F11", Key::F11},
        {"F1", Key::F1},       {"7", Key::Digit7},
        {"F13", Key::Unknown}, {"Fx", Key::Unknown},
        {"", Key::Unknown},    {"Left Shift", Key::LeftShift},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(Input::KeyFromName(name), key) << name;
}

TEST_F(InputTest, PressedAndReleasedLastOneFrame) {
    struct Frame {
        bool feedDown;
        bool held, pressed, released;
    };
    // Rows two and four repeat the report of the row before: a key still held is not pressed anew,
    // and one still up is not released again.
    const Frame frames[] = {
        {true, true, true, false},
        {true, true, false, false},
        {false, false, false, true},
        {false, false, false, false},
    };
    for (const auto& f : frames) {
        Input::BeginFrame();
        Input::SetKey(Key::Space, f.feedDown);
        Input::SetPointer(10.f, 20.f, f.feedDown);
        EXPECT_EQ(Input::GetKey(Key::Space), f.held);
        EXPECT_EQ(Input::GetKeyDown(Key::Space), f.pressed);
        EXPECT_EQ(Input::GetKeyUp(Key::Space), f.released);
        EXPECT_EQ(Input::pointerHeld(), f.held);
        EXPECT_EQ(Input::pointerPressedThisFrame(), f.pressed);
        EXPECT_EQ(Input::pointerReleasedThisFrame(), f.released);
    }
    EXPECT_EQ(Input::pointerPosition(), Vector2(10.f, 20.f));
}

TEST_F(InputTest, FirstFingerDrivesThePointerAndMouseWaits) {
    Input::BeginFrame();
    // 3 and 4 are finger ids, whereas GetTouch takes an index into the current touches; finger 3
    // came first, so it is touch 0.
    Input::SetTouch(3, 100.f, 50.f, true);
    Input::SetTouch(4, 900.f, 50.f, true);
    Input::SetPointer(1.f, 1.f, false);  // a mouse report while the finger is down
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::pointerIsTouch());
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    EXPECT_EQ(Input::pointerPosition(), Vector2(100.f, 50.f));

    Input::BeginFrame();
    Input::SetTouch(4, 950.f, 60.f, true);  // the second finger moves the pointer not
    Input::SetTouch(3, 120.f, 55.f, true);
    EXPECT_EQ(Input::pointerPosition(), Vector2(120.f, 55.f));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);

    Input::BeginFrame();
    Input::SetTouch(3, 120.f, 55.f, false);
    // A lifted finger stays in the list as Ended for the rest of the frame, and the next
    // BeginFrame drops it.
    EXPECT_TRUE(Input::pointerReleasedThisFrame());
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    // Finger 4 is still down but does not inherit the pointer, so the mouse gets it back.
    Input::SetPointer(5.f, 6.f, false);
    EXPECT_FALSE(Input::pointerIsTouch());
    EXPECT_EQ(Input::pointerPosition(), Vector2(5.f, 6.f));
}

TEST_F(InputTest, GamepadAxesClampAndClearOnDisconnect) {
    Input::SetGamepadConnected(true);
    Input::SetGamepadAxis(GamepadAxis::LeftX, 1.7f);
    Input::SetGamepadAxis(GamepadAxis::LeftY, -0.5f);
    Input::SetGamepadButton(GamepadButton::South, true);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 1.f);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftY), -0.5f);
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::South));
    // Nothing else is reported after this, so the axis and the button must be cleared by the
    // disconnect itself.
    Input::SetGamepadConnected(false);
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 0.f);
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::South));
}

}  // namespace
// A replay gives a frame the input it was recorded with: a restored capture answers every
// question as the frame did, this frame's presses and a finger's later lifting included.
TEST_F(InputTest, ARestoredCaptureAnswersAsTheFrameDid) {
    Input::SetTouch(4, 100.f, 200.f, true);
    Input::SetKey(Key::Space, true);
    Input::AddScrollDelta({0.f, 3.f});
    Input::SetGamepadConnected(true);
    Input::SetGamepadAxis(GamepadAxis::LeftX, 0.25f);
    Input::SetGamepadButton(GamepadButton::South, true);
    const InputSnapshot captured = Input::Capture();

    Input::Reset();
    // A different press at another position makes sure that Restore replaces the state and does
    // not merely add to it.
    Input::SetPointer(5.f, 5.f, true);
    Input::Restore(captured);
    EXPECT_EQ(Input::Capture(), captured);
    EXPECT_EQ(Input::pointerPosition(), Vector2(100.f, 200.f));
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    EXPECT_TRUE(Input::pointerIsTouch());
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_EQ(Input::scrollDelta(), Vector2(0.f, 3.f));
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(GamepadAxis::LeftX), 0.25f);
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::South));
    // Stops the test here if the finger is missing, since GetTouch(0) needs one.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    // The restored finger is still the one that steers: lifting it releases the pointer.
    Input::BeginFrame();
    Input::SetTouch(4, 100.f, 200.f, false);
    EXPECT_TRUE(Input::pointerReleasedThisFrame());
    EXPECT_FALSE(Input::pointerHeld());
}

}  // namespace engine
