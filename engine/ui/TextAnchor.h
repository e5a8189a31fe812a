#pragma once
// Where text sits in its rectangle, or where a layout group gathers its children.

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Horizontal position as a fraction of the width: 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor anchor) { return static_cast<int>(anchor) % 3 * 0.5f; }
// Vertical position as a fraction measured down from the top: 0 upper, 0.5 middle, 1 lower.
inline float FractionFromTop(TextAnchor anchor) { return static_cast<int>(anchor) / 3 * 0.5f; }

}  // namespace engine
