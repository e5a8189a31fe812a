#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) { SetAuthored(size_, size); }

ColliderGeometry BoxCollider2D::WorldGeometry(const Frame2D& frame) const {
    ColliderGeometry g;
    g.circle = false;
    g.center = frame.Apply(offset());
    g.halfExtents = 0.5f * glm::abs(size_) * frame.AxisScales();
    // The direction of the object's x axis; a mirrored axis turns the box by half a turn,
    // which leaves a rectangle unchanged.
    g.angle = std::atan2(frame.xAxis.y, frame.xAxis.x);
    return g;
}

}  // namespace engine
