#pragma once
// 2D/3D vectors of the engine: glm vectors with a few engine conventions on top.
#include <glm/glm.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;

// Length below which a vector counts as zero when it is normalised.
inline constexpr float kNormalizeEpsilon = 0.00001f;

// Unit vector in the direction of v, or zero when v is (nearly) zero.
inline Vector2 Normalized(Vector2 v) {
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : Vector2(0.f);
}
inline Vector3 Normalized(Vector3 v) {
    const float length = glm::length(v);
    return length > kNormalizeEpsilon ? v / length : Vector3(0.f);
}

inline Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
inline Vector3 ToVector3(Vector2 v, float z = 0.f) { return {v.x, v.y, z}; }

}  // namespace engine
