#pragma once
// The game's one random generator. Seeded, and mapped from raw bits by our own code so
// that a seed replays the same run everywhere.
#include <cstdint>

#include "engine/core/Vector.h"

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    // Back to the state a fresh process starts with.
    static void Reset();
    // Whole number from min (included) to max (excluded); min when both are equal.
    // With max < min the draw lies in (max, min].
    static int Range(int min, int max);
    // Real number from min to max, both included.
    static float Range(float min, float max);
    // Real number in [0, 1], both included.
    static float value();
    // A point on the unit sphere (length 1).
    static Vector3 onUnitSphere();
    // A point inside or on the unit circle.
    static Vector2 insideUnitCircle();
    // The next 64 raw bits.
    static uint64_t NextBits();
};

}  // namespace engine
