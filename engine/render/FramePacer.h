#pragma once
// FramePacer: shows frames no faster than the display's rate where the renderer cannot wait
// for the display itself (SDL's software renderer, which the engine's own fill shows through).
// After each frame is shown, Wait sleeps until the next frame is due; a frame that comes late
// starts the count again from itself rather than letting the next ones rush to catch up.
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // rate: frames a second (a display that does not say gets 60).
    explicit FramePacer(int rate);

    // When the frame after one shown at shown may be shown.
    Clock::time_point Due(Clock::time_point shown);
    // Sleeps until the next frame is due.
    void Wait();

    Clock::duration period() const { return period_; }

private:
    Clock::duration period_;
    Clock::time_point due_{};
};

}  // namespace engine
