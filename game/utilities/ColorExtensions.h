#pragma once
#include <string>

#include "engine/core/Color.h"

class ColorExtensions {
public:
    ColorExtensions() = delete;

    // "#RRGGBB" (alpha left out): each channel clamped to 0..1, times 255, rounded with
    // halves to the even neighbour, so 0.5 gives 80 (127.5 -> 128).
    static std::string ToHex(engine::Color color);
};
