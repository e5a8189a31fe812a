/*
 * Sets the opacity of the edge image each frame from the health share and a pulse phase that
 * Update advances.
 */
#include "game/feedback/LowHealthEdge.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/persistence/PlayerOptions.h"
#include "game/player/PlayerHealth.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
}

bool LowHealthEdge::isLow() const {
    // Without the check on the maximum, 0 health of 0 would count as low.
    if (!playerHealth || playerHealth->maxHealth() <= 0.f) return false;
    return playerHealth->health() <= kLowShare * playerHealth->maxHealth();
}

float LowHealthEdge::alpha() const {
    if (!isLow()) return 0.f;
    if (PlayerOptions::ReducedFlashing()) return kDimAlpha;
    // A cosine from bright at the start of each beat down to dim and back.
    const float beat = 0.5f + 0.5f * std::cos(kTwoPi * phase_ / kPulseSeconds);
    // At phase 0 the beat is 1 and the result 0.9; at 0.4 s, half a pulse, the beat is 0 and the
    // result 0.45.
    return kDimAlpha + (kBrightAlpha - kDimAlpha) * beat;
}

void LowHealthEdge::Update() {
    // Going back to 0 while health is fine makes the next glow begin near its brightest.
    phase_ = isLow() ? std::fmod(phase_ + engine::Time::deltaTime(), kPulseSeconds) : 0.f;
    if (edge) edge->color.a = alpha();
}
