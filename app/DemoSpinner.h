#pragma once
// DemoSpinner: turns its object and bobs it up and down, so the demo shows frames passing.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class DemoSpinner : public engine::Component {
public:
    // Authored
    float degreesPerSecond = 45.f;
    float bobHeight = 0.25f;  // world units
    float bobSpeed = 2.f;     // radians per second

    void Start() override;
    void Update() override;

private:
    engine::Vector3 rest_{0.f};
    float clock_ = 0.f;
};
