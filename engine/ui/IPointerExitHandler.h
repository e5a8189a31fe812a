#pragma once
// Implemented by a component that wants to know when the pointer leaves the object and its children.
// The EventSystem calls it on every object the pointer was over (the hit object and its
// parents) and is no longer.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

}  // namespace engine
