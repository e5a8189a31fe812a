#pragma once
// Image: a sprite or, without a sprite, a rounded rectangle filled with its colour.
//   sprite         name of the sprite (e.g. "UI/Button"); the renderer resolves it to an SVG
//   cornerRadius   corner radius of the rounded rectangle drawn when sprite is empty (local units)
//   type Filled    only the first fillAmount (0..1) of the width is drawn, from fillOrigin
//   preserveAspect the sprite keeps its aspect ratio, centred in the rectangle
//   borderWidth    above 0 (and without a sprite): only a band this wide (local units) along
//                  the inside of the rounded rectangle's edge is drawn, a frame around a hole
// The whole rectangle catches pointer events when raycastTarget is set, whatever the fill.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillOrigin { Left, Right };

    std::string sprite;
    float cornerRadius = 0.f;
    Type type = Type::Simple;
    float fillAmount = 1.f;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool preserveAspect = false;
    float borderWidth = 0.f;

    // Fraction of the width to draw: fillAmount clamped to 0..1 when Filled, else 1.
    float visibleFraction() const;
    // The drawn part of the rectangle, in local units (the fill cut applied).
    Rect visibleRect() const;
};

}  // namespace engine
