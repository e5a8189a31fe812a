#pragma once
// Bounds: an axis-aligned box in world space, given by its centre and full size.
#include "engine/core/Vector.h"

namespace engine {

struct Bounds {
    Vector3 center{0.f};
    Vector3 size{0.f};

    Vector3 extents() const { return size * 0.5f; }
    Vector3 min() const { return center - extents(); }
    Vector3 max() const { return center + extents(); }
};

}  // namespace engine
