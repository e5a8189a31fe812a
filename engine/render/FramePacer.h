#pragma once
// FramePacer: shows frames no faster than the display's rate where the renderer cannot wait
// for the display itself (SDL's software renderer, which the engine's own fill shows through).
// After each frame is shown, Wait sleeps until the next frame is due, one period after the
// last; a frame that took longer than that is not held at all, and the count starts again
// from it (a slow machine runs as fast as it can instead of dropping to half the rate).
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // rate: frames a second (a display that does not say gets 60).
    explicit FramePacer(int rate);

    // When the frame after one shown at shown may begin (shown itself when it came late).
    Clock::time_point Due(Clock::time_point shown);
    // Sleeps until the next frame is due.
    void Wait();

    Clock::duration period() const { return period_; }

private:
    Clock::duration period_;
    Clock::time_point due_{};
};

}  // namespace engine
