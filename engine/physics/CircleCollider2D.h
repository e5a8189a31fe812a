#pragma once
// CircleCollider2D: a circle of `radius` around `offset`. The radius grows with the larger of
// the object's world x and y scales.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() : Collider2D(Shape::Circle) {}

    float radius = 0.5f;  // authored, in the object's local units

    ColliderGeometry WorldGeometry(const Frame2D& frame) const override;
};

}  // namespace engine
