#pragma once
// Nudges its own object (the camera, which rests at the centre of the following rig) in a
// random direction of the screen plane on every shot of a player's range weapon, swinging
// out and back. Every shot restarts the shake from rest, so rapid fire is a steady tremor
// that never drifts. Nothing moves while the player has screen shake turned off.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class CameraShake : public engine::Component {
public:
    // Below this length a direction is no direction (the random point lay on the z axis).
    static constexpr float kMinDirectionLength = 0.00001f;

    // Authored
    float shakeMagnitude = 0.f;  // world units
    float shakeDuration = 0.f;   // seconds

    void Awake() override;

private:
    void Shake();
    // A uniformly random direction in the screen plane, or zero.
    static engine::Vector3 RandomDirection();

    engine::Connection shotConnection_;
};
