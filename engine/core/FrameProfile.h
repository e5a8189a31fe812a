#pragma once
// FrameProfile: where the last engine frame went, in seconds per phase, for the frame-time
// overlay and log. The engine fills it as it runs a frame; reading it costs nothing.
#include <array>
#include <chrono>
#include <string_view>

namespace engine {

class FrameProfile {
public:
    enum class Phase {
        Start,
        FixedUpdate,
        Physics,
        Update,
        Timers,
        Tweens,
        LateUpdate,
        Render,
        EndOfFrame,
        Count
    };
    static constexpr size_t kPhases = static_cast<size_t>(Phase::Count);

    static std::string_view Name(Phase phase);
    double seconds(Phase phase) const { return seconds_[static_cast<size_t>(phase)]; }
    double total() const;

    // The engine's side: a frame starts from nothing, then each phase's time is added as it
    // ends (phases that run more than once a frame, such as the physics steps, add up).
    void BeginFrame();
    void EndPhase(Phase phase);

private:
    using Clock = std::chrono::steady_clock;
    std::array<double, kPhases> seconds_{};
    Clock::time_point mark_{};
};

}  // namespace engine
