/*
 * Averages points: two by halving their sum, a list by dividing its sum by the count, with equal
 * weights.
 */
#include "game/utilities/VectorUtilities.h"

engine::Vector3 VectorUtilities::GetCenter(engine::Vector3 first, engine::Vector3 second) {
    return (first + second) * 0.5f;
}

engine::Vector3 VectorUtilities::GetCenterOfMass(const std::vector<engine::Vector3>& vectors) {
    engine::Vector3 sum(0.f);
    for (const engine::Vector3& v : vectors) sum += v;
    return sum / static_cast<float>(vectors.size());
}
