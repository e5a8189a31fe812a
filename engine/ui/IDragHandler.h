#pragma once
// Implemented by a component that wants to know when the pointer moves during a drag that began on the
// object. The EventSystem calls it on the object that takes the drag: the hit object at the press or its
// nearest parent with an IDragHandler.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
