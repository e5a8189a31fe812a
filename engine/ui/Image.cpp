/*
 * Cuts an image's rectangle down to its filled share of the width.
 */
#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"

namespace engine {

float Image::visibleFraction() const { return type == Type::Filled ? Mathf::Clamp01(fillAmount) : 1.f; }

Rect Image::visibleRect() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    const float visibleWidth = r.width * visibleFraction();
    // xMax() needs the full width, so x moves before r.width shrinks.
    if (fillOrigin == FillOrigin::Right) r.x = r.xMax() - visibleWidth;
    r.width = visibleWidth;
    return r;
}

}  // namespace engine
