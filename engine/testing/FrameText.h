#pragma once
// FrameText: one recorded frame as one line of text, written as the changes from the frame
// before it, so a run's thousands of frames of held joystick stay small:
//
//   0.016666668 p=640,216 pb=3 k42=1
//
// The time step comes first, then name=value for each part that changed: f (focus), w
// (screen width,height), p (pointer position), pb (pointer bits: 1 held, 2 pressed,
// 4 released), pt (pointer is a finger), s (wheel x,y), t (the touches, id:x:y:phase joined
// by commas), pf (primary finger), kN (key N's bits), g (gamepad connected), aN (axis N),
// bN (gamepad button N's bits). Numbers are written so that they read back bit for bit.
#include <string>
#include <string_view>

#include "engine/testing/RecordedFrame.h"

namespace engine::testing {

class FrameText {
public:
    FrameText() = delete;

    // At most this many touches in one frame: more fingers than a hand has is a broken line.
    static constexpr size_t kMaxTouches = 10;

    static std::string Encode(const RecordedFrame& previous, const RecordedFrame& frame);
    // Applies line to frame, which holds the frame before it. On a bad line returns false with
    // problem saying what is wrong ("unknown part \"zz=1\""); frame may be half changed then.
    static bool Decode(std::string_view line, RecordedFrame& frame, std::string& problem);
};

}  // namespace engine::testing
