#pragma once
// Implemented by a component that wants to know when the mouse wheel turns over the object.
// The EventSystem calls it on the hit object or, failing that, its nearest parent with one.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& eventData) = 0;
};

}  // namespace engine
