/*
 * Turns presses, drags and arrow moves into fractions for the Slider on the same object, which is
 * looked up at each event; without an enabled one they do nothing.
 */
#include "engine/ui/SliderInput.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

namespace engine {

void SliderInput::OnPointerDown(const PointerEventData& eventData) { Follow(eventData.position); }

void SliderInput::OnDrag(const PointerEventData& eventData) { Follow(eventData.position); }

bool SliderInput::OnMove(MoveDirection direction) {
    if (direction != MoveDirection::Left && direction != MoveDirection::Right) return false;
    auto* slider = gameObject().GetComponent<Slider>();
    if (!slider || !slider->enabled()) return false;
    const float step = direction == MoveDirection::Right ? keyStep : -keyStep;
    // Steps from the current fraction and stops at the ends: 0.95 plus a keyStep of 0.1 gives 1.
    // The move still returns true there.
    slider->SetNormalizedValue(std::clamp(slider->normalizedValue() + step, 0.f, 1.f));
    return true;
}

void SliderInput::Follow(Vector2 screenPoint) {
    auto* slider = gameObject().GetComponent<Slider>();
    if (slider && slider->enabled()) slider->SetNormalizedValue(slider->FractionAt(screenPoint));
}

}  // namespace engine
