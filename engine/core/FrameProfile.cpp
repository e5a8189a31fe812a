/*
 * Splits a frame's wall time among its phases with one moving mark: BeginFrame clears the sums and
 * sets the mark, and each EndPhase charges the time since the mark to its phase and moves the mark
 * on, so work between two calls counts for the later one.
 */
#include "engine/core/FrameProfile.h"

#include <numeric>

namespace engine {

std::string_view FrameProfile::Name(Phase phase) {
    switch (phase) {
        case Phase::Start: return "start";
        case Phase::FixedUpdate: return "fixed";
        case Phase::Physics: return "physics";
        case Phase::Update: return "update";
        case Phase::Timers: return "timers";
        case Phase::Tweens: return "tweens";
        case Phase::LateUpdate: return "late";
        case Phase::Render: return "render";
        case Phase::EndOfFrame: return "end";
        case Phase::Count: break;
    }
    return "?";
}

double FrameProfile::total() const { return std::accumulate(seconds_.begin(), seconds_.end(), 0.0); }

void FrameProfile::BeginFrame() {
    seconds_.fill(0.0);
    mark_ = Clock::now();
}

// Phase::Count must not be passed, since it would index one past the array.
void FrameProfile::EndPhase(Phase phase) {
    const Clock::time_point now = Clock::now();
    seconds_[static_cast<size_t>(phase)] += std::chrono::duration<double>(now - mark_).count();
    mark_ = now;
}

}  // namespace engine
