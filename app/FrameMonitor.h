#pragma once
// FrameMonitor: where the frames of a run go. F3 shows an overlay with the frame rate and the
// milliseconds of each phase of a frame (averaged over a quarter of a second); with
// --perf-log FILE, one line a second (real time) gives the frame count, the frame rate, the
// mean and longest frame, and each phase's mean milliseconds. "other" is the time outside the
// engine's frame: events, sound, waiting for the next frame.
#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/FrameProfile.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class GameObject;
class Text;
}  // namespace engine

class FrameMonitor {
public:
    FrameMonitor() = default;
    ~FrameMonitor();
    FrameMonitor(const FrameMonitor&) = delete;
    FrameMonitor& operator=(const FrameMonitor&) = delete;

    // Starts the log; false (and error set) when the file cannot be written.
    bool OpenLog(const std::string& path, std::string& error);
    // After each frame: its profile and how long the whole frame took in real seconds.
    void Record(engine::Engine& engine, double frameSeconds);
    void ToggleOverlay(engine::Engine& engine);
    bool overlayShown() const { return overlay_.get() != nullptr; }

private:
    // Sums over a stretch of frames.
    struct Window {
        int frames = 0;
        double seconds = 0.0;  // real time of the frames
        double longest = 0.0;
        std::array<double, engine::FrameProfile::kPhases> phases{};
        void Add(const engine::FrameProfile& profile, double frameSeconds);
        // "fps 61.0  frame 16.40 ms (max 18.20)" and then each phase, separated by sep.
        std::string Describe(const char* sep) const;
    };

    void ShowOverlay(engine::Engine& engine);
    void WriteLogLine();

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> log_{nullptr, &std::fclose};
    Window logWindow_;
    Window overlayWindow_;
    double runSeconds_ = 0.0;
    engine::Ref<engine::GameObject> overlay_;
    engine::Ref<engine::Text> overlayText_;
};
