#pragma once
#include "engine/core/Vector.h"

struct Constants {
    // The arena, centred on the origin: x within ±18, y within ±9 world units.
    static inline const engine::Vector2 arenaSize{36.f, 18.f};
};
