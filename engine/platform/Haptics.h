#pragma once
// Haptics: a light vibration as feedback. On the desktop it rumbles the open game controller;
// without one it does nothing. Every pulse is counted, so tests can see that one was asked.

// SDL's controller handle, named here so this header needs no SDL include.
struct _SDL_GameController;

namespace engine {

class Haptics {
public:
    // The controller to rumble (nullptr when it was closed). The app sets it.
    static void SetController(_SDL_GameController* controller) { controller_ = controller; }
    static bool HasController() { return controller_ != nullptr; }

    // One short, soft pulse.
    static void LightPulse();

    static int PulseCount() { return pulseCount_; }
    static void ResetPulseCount() { pulseCount_ = 0; }

    // Strength (0..1 of the motors' range) and length of the light pulse.
    static constexpr float kLightStrength = 0.25f;
    static constexpr unsigned kLightMilliseconds = 40;

private:
    static inline _SDL_GameController* controller_ = nullptr;
    static inline int pulseCount_ = 0;
};

}  // namespace engine
