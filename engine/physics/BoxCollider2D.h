#pragma once
// BoxCollider2D: a rectangle of `size` around `offset`, scaled by the object's world scale and
// turned with it about z.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Shape::Box) {}

    Vector2 size{1.f, 1.f};  // authored, full width and height in the object's local units

    ColliderGeometry WorldGeometry(const Frame2D& frame) const override;
};

}  // namespace engine
