/*
 * Returns vectors with chosen components swapped; a component passed as 0 counts as given, and
 * only nullopt keeps the old one.
 */
#include "game/utilities/VectorExtensions.h"

engine::Vector3 VectorExtensions::With(engine::Vector3 v, std::optional<float> x, std::optional<float> y,
                                       std::optional<float> z) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

engine::Vector2 VectorExtensions::With(engine::Vector2 v, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(v.x), y.value_or(v.y)};
}
