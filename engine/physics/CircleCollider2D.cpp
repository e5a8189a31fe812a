/*
 * Stores a circle's authored radius and computes its world shape from the object's frame.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::SetRadius(float radius) { SetAuthored(radius_, radius); }

ColliderGeometry CircleCollider2D::WorldGeometry(const Frame2D& frame) const {
    const Vector2 scales = frame.AxisScales();
    ColliderGeometry g;
    g.circle = true;
    g.center = frame.Apply(offset());
    // Radius 0.5 under scales 2 and 3 gives 1.5.
    g.radius = radius_ * std::max(scales.x, scales.y);
    return g;
}

}  // namespace engine
