// A frame written as the changes from the one before reads back exactly, bit for bit, and a
// damaged line is refused with what is wrong in it.
#include "engine/testing/FrameText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Key;
using engine::TouchPhase;
using engine::testing::FrameText;
using engine::testing::RecordedFrame;

// Checks the text form of recorded frames in both directions. The table of changes edits one frame
// step by step; each result is encoded against the frame before it, decoded onto a copy of that
// earlier frame and compared in full. The other tests check the shortest possible line and a list
// of damaged ones, where the message must quote the part at fault. The helper turns a key into its
// index in the input's key array.
size_t At(Key key) { return static_cast<size_t>(key); }

struct Change {
    const char* what;
    std::function<void(RecordedFrame&)> apply;
};

// Each change is applied on top of the frame before, so the table is one run of frames.
const std::vector<Change> kChanges = {
    {"nothing changes", [](RecordedFrame&) {}},
    {"a window's odd step and the screen",
     [](RecordedFrame& f) {
         // A step that is no round fraction of a second, so the text must carry enough digits to
         // give back the same float.
         f.dt = 0.0173611f;
         f.screenWidth = 1920;
         f.screenHeight = 1080;
     }},
    {"a press at a pointer position without a short text",
     [](RecordedFrame& f) {
         f.input.pointerPosition = {640.123456f, 1.f / 3.f};
         f.input.pointer = {.held = true, .pressed = true};
     }},
    {"held, then a release in the same frame as a key",
     [](RecordedFrame& f) {
         // Assigning the whole state puts the flags not named here back to their defaults, so the
         // press of the row before is gone.
         f.input.pointer = {.released = true};
         // Pressed and released in one frame without being held at its end: the three flags must
         // be stored separately, as none follows from the others.
         f.input.keys[At(Key::Escape)] = {.held = false, .pressed = true, .released = true};
         f.input.keys[At(Key::W)] = {.held = true};
     }},
    {"two fingers, the first steering the pointer",
     [](RecordedFrame& f) {
         f.input.touches = {{3, {10.5f, 20.25f}, TouchPhase::Began}, {7, {-1.f, 1e-7f}, TouchPhase::Moved}};
         f.input.primaryFinger = 3;
         f.input.pointerTouch = true;
     }},
    {"all fingers lifted, the wheel turned",
     [](RecordedFrame& f) {
         f.input.touches.clear();
         // Only the finger is reset; pointerTouch stays true from the row before, so it must carry
         // over without being written again.
         f.input.primaryFinger = -1;
         f.input.scrollDelta = {0.f, -2.5f};
     }},
    {"a gamepad with a stick, a trigger and a button",
     [](RecordedFrame& f) {
         f.input.gamepadConnected = true;
         f.input.axes[static_cast<size_t>(GamepadAxis::LeftY)] = -0.70710677f;
         f.input.axes[static_cast<size_t>(GamepadAxis::RightTrigger)] = 1.f;
         f.input.padButtons[static_cast<size_t>(GamepadButton::DPadRight)] = {.held = true, .pressed = true};
     }},
    {"the window loses the player's attention", [](RecordedFrame& f) { f.focused = false; }},
};

TEST(FrameText, EveryChangeReadsBackExactly) {
    RecordedFrame before;
    RecordedFrame frame;
    frame.dt = 1.f / 60.f;
    frame.screenWidth = 1280;
    frame.screenHeight = 720;
    for (const Change& change : kChanges) {
        change.apply(frame);
        const std::string line = FrameText::Encode(before, frame);
        // A line holds only differences, so decoding has to start from the same frame that
        // encoding started from.
        RecordedFrame read = before;
        std::string problem;
        ASSERT_TRUE(FrameText::Decode(line, read, problem)) << change.what << ": " << problem << "\n" << line;
        EXPECT_EQ(read, frame) << change.what << "\n" << line;
        before = frame;
    }
}

TEST(FrameText, AFrameLikeTheOneBeforeIsOnlyItsStep) {
    RecordedFrame frame;
    frame.dt = 0.5f;
    frame.input.keys[At(Key::A)] = {.held = true};
    // The held key is equal on both sides and is left out, while the step is written even when it
    // hasn't changed.
    EXPECT_EQ(FrameText::Encode(frame, frame), "0.5");
}

struct BadLine {
    const char* line;
    const char* problem;
};

TEST(FrameText, DamagedLinesAreRefusedWithWhatIsWrong) {
    // The first rows damage the time step, which must come first and be a sensible number; the
    // others damage one later part. With "k0=1 k999=1" the message must name the second part, not
    // the good one before it. The two spaces in the last row make an empty part.
    const BadLine kBad[] = {
        {"", "time step"},
        {"abc", "time step \"abc\""},
        {"-0.1", "time step"},
        {"nan", "time step"},
        {"1e9", "time step"},
        {"0.1 zz=1", "\"zz=1\""},
        {"0.1 p=1", "\"p=1\""},
        {"0.1 p=1,inf", "\"p=1,inf\""},
        {"0.1 pb=8", "\"pb=8\""},
        {"0.1 k0=1 k999=1", "\"k999=1\""},
        {"0.1 k-1=1", "\"k-1=1\""},
        {"0.1 a0=2", "\"a0=2\""},
        {"0.1 b12=1", "\"b12=1\""},
        {"0.1 w=0,720", "\"w=0,720\""},
        {"0.1 t=1:2:3", "\"t=1:2:3\""},
        {"0.1 t=1:2:3:9", "\"t=1:2:3:9\""},
        {"0.1 t=1:0:0:0,2:0:0:0,3:0:0:0,4:0:0:0,5:0:0:0,6:0:0:0,7:0:0:0,8:0:0:0,9:0:0:0,10:0:0:0,11:0:0:0",
         "t=1:0"},
        {"0.1 f", "\"f\""},
        {"0.1  f=1", "\"\""},
    };
    for (const BadLine& bad : kBad) {
        RecordedFrame frame;
        std::string problem;
        EXPECT_FALSE(FrameText::Decode(bad.line, frame, problem)) << bad.line;
        // The expected text is only a piece of the message, so the wording around it may change
        // freely.
        EXPECT_NE(problem.find(bad.problem), std::string::npos) << bad.line << ": " << problem;
    }
}

}  // namespace
