#pragma once
// Sprite: a rectangle of a Texture2D shown in the world, with the point of it that sits on
// the object's position (pivot, 0..1 of the rectangle) and its scale in pixels per world unit.
#include <memory>

#include "engine/core/Vector.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Rect.h"

namespace engine {

struct Sprite {
    std::shared_ptr<const Texture2D> texture;
    Rect rect;  // in texture pixels
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.f;

    // The size it takes in the world, in world units.
    Vector2 worldSize() const { return rect.size() / pixelsPerUnit; }
};

}  // namespace engine
