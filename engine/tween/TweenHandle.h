#pragma once
// TweenHandle: names one running tween so that it can be configured right after it starts.
// A small value; once the tween has ended (or for an empty handle) every setter does nothing.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace engine::tween {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id_(id) {}

    uint64_t id() const { return id_; }
    // Still waiting or running (not completed, cancelled or ended by its object's death).
    bool IsActive() const;

    // The curve of the run; kDefaultEase (Linear) until set.
    TweenHandle SetEase(Ease ease) const;
    // Seconds to wait before the run starts; the start value is read when the wait ends.
    TweenHandle SetDelay(float seconds) const;
    // Runs there and back `times` times (each time one run forward and one backward), so a
    // 0.3 s tween with times 4 lasts 2.4 s and ends on its start value. times < 1 counts as 1.
    TweenHandle SetLoopPingPong(int times) const;
    // True: runs on real time, so it goes on while the game is paused (time scale 0).
    TweenHandle SetIgnoreTimeScale(bool ignore = true) const;
    // Called once when the tween completes; never when it is cancelled or its object dies.
    TweenHandle SetOnComplete(std::function<void()> onComplete) const;

private:
    uint64_t id_ = 0;
};

}  // namespace engine::tween
