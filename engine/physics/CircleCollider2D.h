#pragma once
// CircleCollider2D: a circle of `radius` around `offset`. The radius grows with the larger of
// the object's world x and y scales.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() : Collider2D(Shape::Circle) {}

    // Authored, in the object's local units (see Collider2D for when a change takes effect).
    float radius() const { return radius_; }
    void SetRadius(float radius);

    ColliderGeometry WorldGeometry(const Frame2D& frame) const override;

private:
    // Right after what a physics step reads of the collider, in the same cache line.
    float radius_ = 0.5f;
};

}  // namespace engine
