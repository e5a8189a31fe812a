/*
 * Computes an object's 2D world frame by recursing up its parents and composing each local frame
 * onto the one above. A tilt about x or y at any level sends that object and those below it
 * through the full matrix.
 */
#include "engine/physics/Frame2D.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

Frame2D Frame2D::Of(const Transform& transform) {
    const Vector3 euler = transform.localEulerAngles();
    if (euler.x != 0.f || euler.y != 0.f) return FromMatrix(transform);
    Frame2D local;
    const Vector3 scale = transform.localScale();
    const float radians = euler.z * Mathf::Deg2Rad;
    // An unturned object gets exact axes and skips the trigonometry.
    const float c = euler.z == 0.f ? 1.f : std::cos(radians);
    const float s = euler.z == 0.f ? 0.f : std::sin(radians);
    local.xAxis = Vector2(c, s) * scale.x;
    local.yAxis = Vector2(-s, c) * scale.y;
    local.origin = ToVector2(transform.localPosition());
    local.angleDeg = euler.z;
    const Transform* parent = transform.parent();
    if (!parent) return local;
    const Frame2D up = Of(*parent);
    if (!up.planar_) return FromMatrix(transform);
    Frame2D world;
    // The local axes are directions, so they go through the parent's axes without its origin; only
    // the origin below uses Apply.
    world.xAxis = up.xAxis * local.xAxis.x + up.yAxis * local.xAxis.y;
    world.yAxis = up.xAxis * local.yAxis.x + up.yAxis * local.yAxis.y;
    world.origin = up.Apply(local.origin);
    world.angleDeg = Mathf::Repeat360(up.angleDeg + local.angleDeg);
    return world;
}

Frame2D Frame2D::FromMatrix(const Transform& transform) {
    const Matrix4 m = transform.localToWorldMatrix();
    Frame2D frame;
    frame.xAxis = Vector2(m[0]);
    frame.yAxis = Vector2(m[1]);
    frame.origin = Vector2(m[3]);
    frame.angleDeg = transform.eulerAngles().z;
    // Makes Of use the matrix for children as well.
    frame.planar_ = false;
    return frame;
}

}  // namespace engine
