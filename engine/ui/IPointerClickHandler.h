#pragma once
// Implemented by a component that wants to know when the pointer is released over the object it went down on.
// The EventSystem calls it on the hit object or, failing that, its nearest parent with one.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine
