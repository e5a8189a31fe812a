/*
 * Counts remainingSeconds down to zero, then announces the reward and calls onCountdownFinished.
 * Start decides from remainingSeconds whether to count, so it must be set before then.
 */
#include "game/ads/AdScreen.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"

void AdScreen::Start() {
    counting_ = remainingSeconds > 0.f;
    ShowRemaining();
}

void AdScreen::Update() {
    if (!counting_) return;
    remainingSeconds -= engine::Time::unscaledDeltaTime();
    if (remainingSeconds <= 0.f) {
        remainingSeconds = 0.f;
        // Cleared before the callback, so later updates return early and the callback runs once.
        counting_ = false;
        if (countdownText) countdownText->text = "Reward earned! Close the ad to collect it.";
        if (onCountdownFinished) onCountdownFinished();
        return;
    }
    ShowRemaining();
}

void AdScreen::ShowRemaining() {
    if (!countdownText || !counting_) return;
    // Rounded up: 4.2 shows 5 and 0.3 shows 1, so 0 never appears while counting.
    const int seconds = static_cast<int>(std::ceil(remainingSeconds));
    countdownText->text = "Reward in " + std::to_string(seconds) + " s";
}
