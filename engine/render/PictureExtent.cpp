#include "engine/render/PictureExtent.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

SDL_Rect PictureExtent::Shown(SDL_Surface& picture, int margin) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {0, 0, 0, 0};
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    if (SDL_LockSurface(argb) == 0) {
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                              static_cast<ptrdiff_t>(y) * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                if ((row[x] >> 24) == 0) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
        SDL_UnlockSurface(argb);
    }
    const int w = argb->w, h = argb->h;
    SDL_FreeSurface(argb);
    if (x1 < 0) return {0, 0, 0, 0};
    x0 = std::max(x0 - margin, 0);
    y0 = std::max(y0 - margin, 0);
    x1 = std::min(x1 + margin, w - 1);
    y1 = std::min(y1 + margin, h - 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace engine
