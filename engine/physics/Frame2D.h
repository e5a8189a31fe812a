#pragma once
// Frame2D: the plane part of an object's place in the world: where its local x and y axes
// and its origin land, and its rotation about z in degrees (Transform::eulerAngles().z).
// Objects turned about z only (the usual case) are composed up the parents in 2D; any other
// turn anywhere up the hierarchy falls back to the full matrix.
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace engine {

// Where a body stands: world position and rotation about z in degrees.
struct Pose2D {
    Vector2 position{0.f};
    float angleDeg = 0.f;

    friend bool operator==(const Pose2D&, const Pose2D&) = default;
};

struct Frame2D {
    Vector2 xAxis{1.f, 0.f};
    Vector2 yAxis{0.f, 1.f};
    Vector2 origin{0.f};
    float angleDeg = 0.f;

    static Frame2D Of(const Transform& transform);

    Pose2D pose() const { return {origin, angleDeg}; }
    // Where a local point lands in the world plane.
    Vector2 Apply(Vector2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    // World lengths of the unit local axes (the scale without its sign).
    Vector2 AxisScales() const { return {glm::length(xAxis), glm::length(yAxis)}; }

private:
    static Frame2D FromMatrix(const Transform& transform);
    bool planar_ = true;  // composed in 2D, so children may be composed on top
};

}  // namespace engine
