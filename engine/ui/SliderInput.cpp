#include "engine/ui/SliderInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

namespace engine {

void SliderInput::OnPointerDown(const PointerEventData& eventData) { Follow(eventData.position); }

void SliderInput::OnDrag(const PointerEventData& eventData) { Follow(eventData.position); }

void SliderInput::Follow(Vector2 screenPoint) {
    auto* slider = gameObject().GetComponent<Slider>();
    if (slider && slider->enabled()) slider->SetNormalizedValue(slider->FractionAt(screenPoint));
}

}  // namespace engine
