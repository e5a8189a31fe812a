/*
 * Hit-tests a graphic by its rectangle; without one, nothing hits.
 */
#include "engine/ui/Graphic.h"

namespace engine {

bool Graphic::ContainsScreenPoint(Vector2 screenPoint) const {
    const RectTransform* rect = rectTransform();
    return rect && rect->ContainsScreenPoint(screenPoint);
}

}  // namespace engine
