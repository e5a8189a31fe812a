/*
 * Maps texture pointers to pixel copies and pairs the SDL calls that create, fill and destroy
 * textures with the matching change to that map. Upload and Blank create a texture and then record
 * it when a keeper is given; Destroy drops the record along with the texture. Update also serves
 * later partial changes, which need a copy made beforehand.
 */
#include "engine/render/TexturePixels.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

void TexturePixels::Make(SDL_Texture* texture, int width, int height) {
    if (!texture || width <= 0 || height <= 0) return;
    PixelImage& image = images_[texture];
    image.width = width;
    image.height = height;
    // Assigning also clears a copy that existed before, whatever its old size.
    image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
}

void TexturePixels::Update(SDL_Texture* texture, const SDL_Surface& surface, const SDL_Rect* into) {
    if (!texture) return;
    // Without a target rectangle the copy is remade at the surface's size; with one, a texture
    // that has no copy is skipped below.
    if (!into) Make(texture, surface.w, surface.h);
    auto found = images_.find(texture);
    if (found == images_.end()) return;
    PixelImage& image = found->second;
    SDL_Surface* argb =
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    const SDL_Rect& at = into ? *into : whole;
    // Clips to the rectangle, the surface and the copy's right edge: 20 pixels wide at x 90 in a
    // copy 100 wide leaves 10. A negative x or y copies nothing.
    const int width = std::min({at.w, argb->w, image.width - at.x});
    const int height = std::min({at.h, argb->h, image.height - at.y});
    if (at.x >= 0 && at.y >= 0 && width > 0) {
        for (int y = 0; y < height; ++y) {
            const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(argb->pixels) +
                                                                 static_cast<ptrdiff_t>(y) * argb->pitch);
            std::copy_n(from, width, &image.pixels[static_cast<size_t>(at.y + y) * image.width + at.x]);
        }
    }
    SDL_FreeSurface(argb);
}

void TexturePixels::Forget(SDL_Texture* texture) { images_.erase(texture); }

namespace {

SDL_Texture* Blended(SDL_Texture* texture) {
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace

SDL_Texture* TexturePixels::Upload(SDL_Renderer& renderer, SDL_Surface& surface, TexturePixels* keep) {
    SDL_Texture* texture = Blended(SDL_CreateTextureFromSurface(&renderer, &surface));
    if (texture && keep) keep->Update(texture, surface);
    return texture;
}

SDL_Texture* TexturePixels::Blank(SDL_Renderer& renderer, int width, int height, TexturePixels* keep) {
    SDL_Texture* texture = Blended(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture && keep) keep->Make(texture, width, height);
    return texture;
}

void TexturePixels::Destroy(SDL_Texture* texture, TexturePixels* keep) {
    if (!texture) return;
    // The pointer is the map's key, and SDL may give the same address to a later texture, so the
    // copy must go with its texture.
    if (keep) keep->Forget(texture);
    SDL_DestroyTexture(texture);
}

const PixelImage* TexturePixels::Find(const SDL_Texture* texture) const {
    const auto found = images_.find(texture);
    return found == images_.end() ? nullptr : &found->second;
}

}  // namespace engine
