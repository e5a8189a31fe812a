#pragma once
// Graphic: a drawable UI element (Image, Text) on an object with a RectTransform.
// The UI keeps only the data; the renderer reads it through Canvas::CollectDrawables.
#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic : public UiBehaviour {
public:
    Graphic() : UiBehaviour(Kind::Graphic) {}

    // Authored colour; tweens fade its alpha.
    Color color = Color::white();
    // Whether pointer events stop at this element (even when it is fully transparent).
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Multiplier set by a Button's colour transition; white when no button drives it.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // The colour to draw with: color times tint.
    Color drawColor() const { return color * tint_; }

    // Whether a screen point (pixels, origin bottom-left) lies on this element's rectangle.
    virtual bool ContainsScreenPoint(Vector2 screenPoint) const;

private:
    Color tint_ = Color::white();
};

}  // namespace engine
