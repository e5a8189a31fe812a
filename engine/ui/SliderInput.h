#pragma once
// SliderInput: lets the pointer set the Slider on the same object (a volume, say). A press on
// the slider, or a drag that began on it, sets the value that the pointer's place along the
// bar stands for. A raycast target on the object or a child (its track) catches the pointer.
// With a Focusable beside it, left and right step the value by keyStep of the range while
// the focus frame is on it; up and down move the focus on as usual.
#include "engine/core/Component.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IMoveHandler.h"
#include "engine/ui/IPointerDownHandler.h"

namespace engine {

class SliderInput : public Component, public IPointerDownHandler, public IDragHandler, public IMoveHandler {
public:
    // Authored: one arrow press moves the value by this fraction of the range.
    float keyStep = 0.1f;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    bool OnMove(MoveDirection direction) override;

private:
    void Follow(Vector2 screenPoint);
};

}  // namespace engine
