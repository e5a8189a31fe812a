/*
 * Flattens a picture into one opacity byte per pixel by first converting a copy to ARGB8888, so a
 * single shift works for whatever format came in. The copy is freed whether or not it could be
 * locked.
 */
#include "engine/render/AlphaMask.h"

#include <SDL2/SDL.h>

namespace engine {

bool AlphaMask::Read(SDL_Surface& picture) {
    width_ = height_ = 0;
    alpha_.clear();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    const bool locked = SDL_LockSurface(argb) == 0;
    if (locked) {
        width_ = argb->w;
        height_ = argb->h;
        alpha_.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
        for (int y = 0; y < height_; ++y) {
            // Steps by pitch, not width, because SDL may pad the end of a row.
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                              static_cast<ptrdiff_t>(y) * argb->pitch);
            for (int x = 0; x < width_; ++x) alpha_.push_back(static_cast<uint8_t>(row[x] >> 24));
        }
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    return locked;
}

}  // namespace engine
