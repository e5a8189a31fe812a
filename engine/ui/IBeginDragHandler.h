#pragma once
// Implemented by a component that wants to know when a press on the object has moved past the drag threshold.
// The EventSystem calls it on the object that takes the drag: the hit object at the press
// or its nearest parent with an IDragHandler.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
