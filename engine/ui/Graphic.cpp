#include "engine/ui/Graphic.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

bool Graphic::ContainsScreenPoint(Vector2 screenPoint) const {
    const RectTransform* rect = rectTransform();
    return rect && rect->ContainsScreenPoint(screenPoint);
}

}  // namespace engine
