/*
 * Replays recorded lines by decoding each one onto the frame before it, then pushing the result
 * into the input, focus and screen state.
 */
#include "engine/testing/FramePlayer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/testing/FrameText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine::testing {

float FramePlayer::Apply() {
    if (finished()) return 0.f;
    // A line with 2 repeats plays three times: once when decoded, then twice from the kept frame_.
    if (repeatsLeft_ > 0) {
        --repeatsLeft_;
    } else {
        const ReplayFile::FrameLine& line = file_.frames[line_++];
        // A line holds just what changed, so frame_ must carry over from the previous line, and
        // lines must be decoded in order.
        std::string problem;
        // Read has checked every line already.
        if (!FrameText::Decode(line.text, frame_, problem)) Log::Error("Replay: " + problem);
        repeatsLeft_ = line.repeats;
    }
    ++played_;
    Input::Restore(frame_.input);
    Application::SetFocused(frame_.focused);
    if (frame_.screenWidth != Screen::width() || frame_.screenHeight != Screen::height()) {
        Canvas::SetScreenSize(frame_.screenWidth, frame_.screenHeight);
    }
    return frame_.dt;
}

void FramePlayer::FirstScreen(const ReplayFile& file, int& width, int& height) {
    RecordedFrame first;
    std::string problem;
    if (!file.frames.empty()) FrameText::Decode(file.frames.front().text, first, problem);
    width = first.screenWidth;
    height = first.screenHeight;
}

}  // namespace engine::testing
