#pragma once
// FramePlayer: gives each frame of a run what a ReplayFile recorded for it, in place of the
// devices: the input (the whole state, as the frame's code read it), the window's focus and
// the screen size. Call Apply once a frame, after Input::BeginFrame and before the frame runs,
// and run the frame with the step it returns. The file must have been read whole
// (ReplayFile::Read checks every frame).
#include "engine/testing/RecordedFrame.h"
#include "engine/testing/ReplayFile.h"

namespace engine::testing {

class FramePlayer {
public:
    explicit FramePlayer(const ReplayFile& file) : file_(file) {}

    bool finished() const { return played_ >= file_.frameCount(); }
    long long played() const { return played_; }
    // The next frame's step, with its input, focus and screen size in force. 0 when finished.
    float Apply();
    // The size the screen had in the first frame (0 by 0 for a file without frames).
    static void FirstScreen(const ReplayFile& file, int& width, int& height);

private:
    const ReplayFile& file_;
    RecordedFrame frame_;
    size_t line_ = 0;
    long long repeatsLeft_ = 0;
    long long played_ = 0;
};

}  // namespace engine::testing
