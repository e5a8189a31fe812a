#include "engine/render/TextTextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontCache.h"

namespace engine {

namespace {
constexpr long long kTextFramesKept = 120;  // about two seconds at 60 fps
}

TextTextureCache::TextTextureCache(SDL_Renderer& renderer, FontCache& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextTextureCache::~TextTextureCache() {
    for (auto& [key, entry] : lines_) {
        if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
    }
}

int TextTextureCache::RasterSize(float pixels) {
    if (pixels <= 16.f) return std::max(1, static_cast<int>(std::lround(pixels)));
    const float step = std::ceil(std::log2(pixels) * 8.f - 1e-3f) / 8.f;
    return static_cast<int>(std::lround(std::exp2(step)));
}

TextImage TextTextureCache::Get(const std::string& text, int pixelSize, bool bold) {
    if (text.empty() || pixelSize <= 0) return {};
    auto& entry = lines_[{text, pixelSize, bold}];
    if (!entry.image.texture) entry.image = Make(text, pixelSize, bold);
    entry.lastUsed = frame_;
    return entry.image;
}

TextImage TextTextureCache::Make(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* font = fonts_.Get(pixelSize, bold);
    if (!font) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return {};
    TextImage image;
    image.texture = SDL_CreateTextureFromSurface(&renderer_, surface);
    image.width = surface->w;
    image.height = surface->h;
    SDL_FreeSurface(surface);
    if (image.texture) {
        SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(image.texture, SDL_ScaleModeLinear);
    }
    return image;
}

void TextTextureCache::EndFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (frame_ - it->second.lastUsed > kTextFramesKept) {
            if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
