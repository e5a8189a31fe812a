#pragma once
// BoxCollider2D: a rectangle of `size` around `offset`, scaled by the object's world scale and
// turned with it about z.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Shape::Box) {}

    // Authored, full width and height in the object's local units (see Collider2D for when a
    // change takes effect).
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

    ColliderGeometry WorldGeometry(const Frame2D& frame) const override;

private:
    // Right after what a physics step reads of the collider, in the same cache line.
    Vector2 size_{1.f, 1.f};
};

}  // namespace engine
