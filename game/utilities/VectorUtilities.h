#pragma once
#include <vector>

#include "engine/core/Vector.h"

class VectorUtilities {
public:
    VectorUtilities() = delete;

    // The midpoint, (first + second) × 0.5.
    static engine::Vector3 GetCenter(engine::Vector3 first, engine::Vector3 second);
    // The average of all vectors; an empty list divides by zero and gives NaN components.
    static engine::Vector3 GetCenterOfMass(const std::vector<engine::Vector3>& vectors);
};
