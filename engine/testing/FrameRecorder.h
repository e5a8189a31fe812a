#pragma once
// FrameRecorder: writes down what each frame of a run is given from outside (the time step,
// the input as the frame's code will read it, the window's focus and the screen size) into a
// ReplayFile. Call Capture once a frame, after the frame's input is fed and before it runs.
#include "engine/testing/RecordedFrame.h"
#include "engine/testing/ReplayFile.h"

namespace engine::testing {

class FrameRecorder {
public:
    explicit FrameRecorder(ReplayFile& file) : file_(file) {}

    void Capture(float dt);
    // The frame as it stands now, with the given step.
    static RecordedFrame Current(float dt);

private:
    ReplayFile& file_;
    RecordedFrame previous_;
};

}  // namespace engine::testing
