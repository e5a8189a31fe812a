/*
 * Snapshots the outside state once per frame and stores it as text relative to the previous
 * snapshot.
 */
#include "engine/testing/FrameRecorder.h"

#include "engine/platform/Application.h"
#include "engine/testing/FrameText.h"
#include "engine/ui/Screen.h"

namespace engine::testing {

RecordedFrame FrameRecorder::Current(float dt) {
    return {.dt = dt,
            .input = Input::Capture(),
            .focused = Application::isFocused(),
            .screenWidth = Screen::width(),
            .screenHeight = Screen::height()};
}

void FrameRecorder::Capture(float dt) {
    RecordedFrame frame = Current(dt);
    file_.AddFrame(FrameText::Encode(previous_, frame));
    // Encode needs the old frame, so it is replaced last. The first line is relative to a default
    // RecordedFrame.
    previous_ = std::move(frame);
}

}  // namespace engine::testing
