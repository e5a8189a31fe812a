/*
 * Advances the scaled and unscaled clocks once per BeginFrame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0.f;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1.f;
    time_ = unscaledTime_ = 0.0;
    frameCount_ = 0;
    inFixedStep_ = false;
}

void Time::BeginFrame(float realDt) {
    realDt = std::max(realDt, 0.f);
    unscaledDeltaTime_ = realDt;
    unscaledTime_ += realDt;
    // With the 0.1 cap and scale 0.5, a 0.3 second frame adds 0.05 scaled seconds but 0.3
    // unscaled.
    deltaTime_ = std::min(realDt, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace engine
