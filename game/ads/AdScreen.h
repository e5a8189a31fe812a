#pragma once
// AdScreen: the live part of a house ad on screen. It counts a rewarded ad's watching time
// down in unscaled time (so it runs while the game is paused, and a headless run steps it
// frame by frame without waiting on the clock) and says so when the time is up.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class AdScreen : public engine::Component {
public:
    // Seconds left to watch; 0 means nothing to count (an interstitial).
    float remainingSeconds = 0.f;
    engine::Ref<engine::Text> countdownText;
    // Called once, when the countdown reaches 0.
    std::function<void()> onCountdownFinished;

    void Start() override;
    void Update() override;

private:
    void ShowRemaining();
    bool counting_ = false;
};
