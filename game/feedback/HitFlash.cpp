/*
 * Turns a hit into a countdown that fades the sprite from full white back to none, writing the
 * strength to the renderer on each change.
 */
#include "game/feedback/HitFlash.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/persistence/PlayerOptions.h"

void HitFlash::Follow(engine::Event<>& hits) {
    hitConnection_ = hits.Connect([this] { Flash(); });
}

void HitFlash::Flash() {
    remaining_ = kDuration;
    // Update puts itself to sleep once a flash has ended, so without this the white would never
    // fade.
    WakeUpdate();
    Apply();
}

// With 0.06 s left of 0.12 the strength is 0.5.
float HitFlash::strength() const { return !PlayerOptions::ReducedFlashing() ? remaining_ / kDuration : 0.f; }

void HitFlash::Update() {
    if (remaining_ > 0.f) {
        remaining_ = std::max(remaining_ - engine::Time::deltaTime(), 0.f);
        Apply();
    }
    if (remaining_ <= 0.f) SleepUpdate();  // until the next hit
}

// Clears the white at once, so a flash cut short does not stay on the sprite.
void HitFlash::OnDisable() {
    remaining_ = 0.f;
    Apply();
    SleepUpdate();
}

void HitFlash::Apply() {
    if (spriteRenderer) spriteRenderer->flash = strength();
}
