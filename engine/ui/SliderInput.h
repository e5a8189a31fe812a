#pragma once
// SliderInput: lets the pointer set the Slider on the same object (a volume, say). A press on
// the slider, or a drag that began on it, sets the value that the pointer's place along the
// bar stands for. A raycast target on the object or a child (its track) catches the pointer.
#include "engine/core/Component.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"

namespace engine {

class SliderInput : public Component, public IPointerDownHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    void Follow(Vector2 screenPoint);
};

}  // namespace engine
