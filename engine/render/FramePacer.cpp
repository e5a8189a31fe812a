#include "engine/render/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

namespace {
constexpr int kUnknownRate = 60;
}  // namespace

FramePacer::FramePacer(int rate)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (rate > 0 ? rate : kUnknownRate)))) {}

FramePacer::Clock::time_point FramePacer::Due(Clock::time_point shown) {
    // On time: one period after the last due moment. Late: at once, and the count goes on
    // from there, as a display without a fixed beat would show it.
    due_ = std::max(due_ + period_, shown);
    return due_;
}

void FramePacer::Wait() { std::this_thread::sleep_until(Due(Clock::now())); }

}  // namespace engine
