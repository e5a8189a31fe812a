/*
 * Scans a surface's alpha for the outermost pixels that are not fully transparent, then widens
 * that box by the margin without leaving the picture.
 */
#include "engine/render/PictureExtent.h"

#include <algorithm>

#include "engine/render/AlphaMask.h"

namespace engine {

SDL_Rect PictureExtent::Shown(SDL_Surface& picture, int margin) {
    AlphaMask mask;
    if (!mask.Read(picture)) return {0, 0, 0, 0};
    // The box starts inside out: the first visible pixel sets all four sides, and x1 stays -1 if
    // there is none.
    int x0 = mask.width(), y0 = mask.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.At(x, y) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {0, 0, 0, 0};
    x0 = std::max(x0 - margin, 0);
    y0 = std::max(y0 - margin, 0);
    x1 = std::min(x1 + margin, mask.width() - 1);
    y1 = std::min(y1 + margin, mask.height() - 1);
    // Both ends are inclusive, so columns 3 to 7 are 5 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace engine
