#pragma once
// EventTrigger: turns pointer events on its object into listener lists, so scene content can
// bind a press, release or tap to a game callback (e.g. the joystick zone's press). It takes
// no drags, so a scroll view above it still scrolls.
#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    UiEvent<const PointerEventData&> onPointerDown;
    UiEvent<const PointerEventData&> onPointerUp;
    UiEvent<const PointerEventData&> onPointerClick;

    void OnPointerDown(const PointerEventData& eventData) override { onPointerDown.Invoke(eventData); }
    void OnPointerUp(const PointerEventData& eventData) override { onPointerUp.Invoke(eventData); }
    void OnPointerClick(const PointerEventData& eventData) override { onPointerClick.Invoke(eventData); }
};

}  // namespace engine
