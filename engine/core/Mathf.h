#pragma once
// The game's number rules in one place: rounding, truncation, clamping and stepping.
#include <algorithm>
#include <cmath>

#include "engine/core/Vector.h"

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;

// Nearest whole number; a tie (x.5) goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int RoundToInt(float value) {
    const float floor = std::floor(value);
    const float diff = value - floor;
    if (diff > 0.5f) return static_cast<int>(floor) + 1;
    if (diff < 0.5f) return static_cast<int>(floor);
    const int f = static_cast<int>(floor);
    return (f % 2 == 0) ? f : f + 1;
}

// Drops the fraction, toward zero (-2.7 -> -2).
inline int TruncateToInt(float value) { return static_cast<int>(value); }

inline float Clamp(float value, float min, float max) { return std::min(std::max(value, min), max); }
inline int Clamp(int value, int min, int max) { return std::min(std::max(value, min), max); }
inline float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

// Linear interpolation with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.f;
}

// Steps current toward target by at most maxDelta, never overshooting.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    const Vector2 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDelta || distance == 0.f) return target;
    return current + delta / distance * maxDelta;
}
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDelta || distance == 0.f) return target;
    return current + delta / distance * maxDelta;
}

inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-7f);
}

// Angle in degrees wrapped to [0, 360).
inline float Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.f);
    if (r < 0.f) r += 360.f;
    return r >= 360.f ? 0.f : r;
}

}  // namespace engine::Mathf
