#pragma once
// SpriteRenderer: draws a sprite (an SVG of the SpriteLibrary) centred on its object, turned,
// scaled and mirrored by the object's world matrix (a y rotation of 180 degrees faces it the
// other way). The picture is rasterised at the size it covers on screen.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Drawable.h"

namespace engine {

class SpriteRenderer : public Drawable {
public:
    // Authored
    std::string sprite;            // sprite name; empty draws nothing
    Color color = Color::white();  // multiplies the picture; alpha fades it
    bool flipX = false;
    bool flipY = false;
    Vector2 size{0.f, 0.f};     // world units before the transform; 0: the sprite's own size
    Vector2 pivot{0.5f, 0.5f};  // point of the picture at the object's position (0..1)
    float flash = 0.f;          // white laid over the picture's shape (0..1), for a hit

    // Size in local units: size when set, else the sprite's natural size (SpriteLibrary).
    Vector2 DrawSize() const;
    // Axis-aligned world-space bounds (centre and size) of the drawn picture.
    Vector2 BoundsCenter() const;
    Vector2 BoundsSize() const;

    void Draw(RenderContext& context) const override;

private:
    // The picture's four corners in world space: bottom-left, bottom-right, top-right, top-left.
    void WorldCorners(Vector2 out[4]) const;
};

}  // namespace engine
