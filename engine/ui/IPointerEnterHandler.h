#pragma once
// Implemented by a component that wants to know when the pointer comes over the object or one of its
// children. The EventSystem calls it on every object from the hit object up through its parents that the
// pointer was not over before.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

}  // namespace engine
