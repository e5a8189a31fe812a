#pragma once
// Implemented by a component that wants to know when the pointer goes down over the object.
// The EventSystem calls it on the hit object or, failing that, its nearest parent with one.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace engine
