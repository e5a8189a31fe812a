#pragma once
// A red glow along the edges of the screen while the hero's health is low, pulsing like a
// heartbeat over game time (a pause holds it). With reduced flashing the glow
// stays on, steady, without the pulse.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}
class PlayerHealth;

class LowHealthEdge : public engine::Component {
public:
    // Health at or below this share of the maximum is low.
    static constexpr float kLowShare = 0.3f;
    // Opacity of the glow: the pulse swings between these, the steady glow sits at the first.
    static constexpr float kDimAlpha = 0.45f;
    static constexpr float kBrightAlpha = 0.9f;
    static constexpr float kPulseSeconds = 0.8f;

    // Authored
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<engine::Image> edge;

    // The glow's opacity now (0 while the health is not low).
    float alpha() const;
    bool isLow() const;

    void Update() override;

private:
    float phase_ = 0.f;  // seconds into the pulse
};
