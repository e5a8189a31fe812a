#pragma once
#include <optional>

#include "engine/core/Vector.h"

class VectorExtensions {
public:
    VectorExtensions() = delete;

    // A copy of v in which each given component is replaced: With(v, std::nullopt, 0.f)
    // sets y to 0 and keeps x and z.
    static engine::Vector3 With(engine::Vector3 v, std::optional<float> x = std::nullopt,
                                std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt);
    static engine::Vector2 With(engine::Vector2 v, std::optional<float> x = std::nullopt,
                                std::optional<float> y = std::nullopt);
};
