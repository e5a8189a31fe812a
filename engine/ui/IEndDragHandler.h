#pragma once
// Implemented by a component that wants to know when the pointer is released after a drag that began on the
// object. The EventSystem calls it on the object that took the drag.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

}  // namespace engine
