#pragma once
// Implemented by a component that wants to know when the pointer that went down over the object is released
// (anywhere). The EventSystem calls it on the object that took the press.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace engine
