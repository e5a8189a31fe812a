#pragma once
// ButtonFinder: where a script's "click NAME" lands: the centre of the active button whose
// object is named NAME, in screen pixels with the origin at the bottom-left.
#include <optional>
#include <string>

#include "engine/core/Vector.h"

namespace engine {
class Scene;
}

class ButtonFinder {
public:
    ButtonFinder() = delete;
    // The first such button in creation order; nullopt when none is active and enabled.
    static std::optional<engine::Vector2> CentreOf(const engine::Scene& scene, const std::string& name);
};
