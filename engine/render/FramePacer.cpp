#include "engine/render/FramePacer.h"

#include <thread>

namespace engine {

namespace {
constexpr int kUnknownRate = 60;
}  // namespace

FramePacer::FramePacer(int rate)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (rate > 0 ? rate : kUnknownRate)))) {}

FramePacer::Clock::time_point FramePacer::Due(Clock::time_point shown) {
    // On time: one period after the last due moment; late by a period or more: from now.
    due_ = shown - due_ < period_ ? due_ + period_ : shown + period_;
    return due_;
}

void FramePacer::Wait() { std::this_thread::sleep_until(Due(Clock::now())); }

}  // namespace engine
