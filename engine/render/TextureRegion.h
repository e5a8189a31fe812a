#pragma once
// TextureRegion: a picture inside an SDL texture (a whole texture, or one cell of an atlas).
#include <SDL2/SDL_rect.h>

struct SDL_Texture;

namespace engine {

struct TextureRegion {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{0, 0, 0, 0};  // the picture, in texture pixels
    int textureWidth = 0;       // the whole texture, for normalised coordinates
    int textureHeight = 0;
    // The part of the picture outside which every pixel is fully transparent (see
    // PictureExtent), in texture pixels; empty (w = 0) when unknown: all of it may show.
    SDL_Rect shown{0, 0, 0, 0};

    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace engine
