#pragma once
// Frame and physics time, process-wide (the time scale survives scene loads).

namespace engine {

class Time {
public:
    // Scaled seconds of this frame (the fixed step inside FixedUpdate).
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    // Real seconds of this frame, ignoring the time scale.
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // Seconds of one physics step (0.02 by default).
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    // 0 halts scaled time (a pause), 1 is normal speed.
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    // Scaled seconds since start.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    // Real seconds since start.
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static int frameCount() { return frameCount_; }
    // Longest scaled frame the engine accepts; longer frames are cut to it.
    static float maximumDeltaTime() { return maximumDeltaTime_; }

    // Back to the state of a new process (tests).
    static void Reset();

private:
    friend class Engine;
    static void BeginFrame(float realDt);
    static void SetInFixedStep(bool inStep) { inFixedStep_ = inStep; }

    static inline float deltaTime_ = 0.f;
    static inline float unscaledDeltaTime_ = 0.f;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1.f;
    static inline float maximumDeltaTime_ = 0.1f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline int frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
