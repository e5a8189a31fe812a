/*
 * Turns its object about z at a steady rate while bobbing it around its position at Start.
 */
#include "app/DemoSpinner.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void DemoSpinner::Start() { rest_ = transform().localPosition(); }

void DemoSpinner::Update() {
    clock_ += engine::Time::deltaTime();
    engine::Vector3 euler = transform().localEulerAngles();
    euler.z += degreesPerSecond * engine::Time::deltaTime();
    transform().SetLocalEulerAngles(euler);
    // Offset from rest_, not the current position, so the bob cannot drift.
    transform().SetLocalPosition(rest_ + engine::Vector3(0.f, bobHeight * std::sin(bobSpeed * clock_), 0.f));
}
