/*
 * Keeps textures of rendered text lines and of their rims, so repeated text is not rendered every
 * frame. A lookup makes the picture on first use and stamps it with the current frame; the
 * end-of-frame call advances that counter and now and then sweeps out stale entries. Pictures are
 * white, leaving the colour to the draw call, so one serves every colour.
 */
#include "engine/render/TextTextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontCache.h"
#include "engine/render/TextOutline.h"
#include "engine/render/TexturePixels.h"

namespace engine {

namespace {
constexpr long long kTextFramesKept = 120;  // about two seconds at 60 fps
// A rim wider than this many quarter pixels is drawn as wide as this.
constexpr int kMostRimQuarters = 4 * 64;
}  // namespace

TextTextureCache::TextTextureCache(SDL_Renderer& renderer, FontCache& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextTextureCache::~TextTextureCache() {
    DropUnused(lines_, true);
    DropUnused(rims_, true);
}

// Up to 16 pixels the size is rounded to a whole number, at least 1. Above that it goes up to the
// next eighth of an octave, so a smooth zoom needs few sizes: 20 has log2 4.32, becomes 4.375 and
// gives 21. The small subtraction keeps exact steps such as 32 from moving up one.
int TextTextureCache::RasterSize(float pixels) {
    if (pixels <= 16.f) return std::max(1, static_cast<int>(std::lround(pixels)));
    const float step = std::ceil(std::log2(pixels) * 8.f - 1e-3f) / 8.f;
    return static_cast<int>(std::lround(std::exp2(step)));
}

TextImage TextTextureCache::Get(const std::string& text, int pixelSize, bool bold) {
    if (text.empty() || pixelSize <= 0) return {};
    auto& entry = lines_[{text, pixelSize, bold}];
    // A failed picture leaves an entry without a texture, so the next call tries again.
    if (!entry.image.texture) entry.image = Make(text, pixelSize, bold);
    entry.lastUsed = frame_;
    return entry.image;
}

TextImage TextTextureCache::Rim(const std::string& text, int pixelSize, bool bold, float offset) {
    if (text.empty() || pixelSize <= 0 || !(offset > 0.f)) return {};
    // Widths are keyed in quarter pixels so that near-equal rims share a picture: 2.1 becomes 8
    // quarters, drawn as 2.0, and 0.1 is raised to one quarter.
    const int quarters = std::clamp(static_cast<int>(std::lround(offset * 4.f)), 1, kMostRimQuarters);
    auto& entry = rims_[{text, pixelSize, bold, quarters}];
    if (!entry.image.texture)
        entry.image = MakeRim(text, pixelSize, bold, static_cast<float>(quarters) / 4.f);
    entry.lastUsed = frame_;
    return entry.image;
}

SDL_Surface* TextTextureCache::Render(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* font = fonts_.Get(pixelSize, bold);
    return font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
}

TextImage TextTextureCache::Make(const std::string& text, int pixelSize, bool bold) {
    return Upload(Render(text, pixelSize, bold), 0);
}

TextImage TextTextureCache::MakeRim(const std::string& text, int pixelSize, bool bold, float offset) {
    SDL_Surface* line = Render(text, pixelSize, bold);
    if (!line) return {};
    int margin = 0;
    SDL_Surface* rim = TextOutline::Build(*line, offset, margin);
    SDL_FreeSurface(line);
    return Upload(rim, margin);
}

// Takes over the surface and frees it, even when the upload fails; null gives an empty image.
TextImage TextTextureCache::Upload(SDL_Surface* surface, int margin) {
    if (!surface) return {};
    TextImage image;
    image.texture = TexturePixels::Upload(renderer_, *surface, pixels_);
    image.width = surface->w;
    image.height = surface->h;
    image.margin = margin;
    SDL_FreeSurface(surface);
    return image;
}

template <class Map>
void TextTextureCache::DropUnused(Map& entries, bool all) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (all || frame_ - it->second.lastUsed > kTextFramesKept) {
            TexturePixels::Destroy(it->second.image.texture, pixels_);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void TextTextureCache::EndFrame() {
    ++frame_;
    // Sweeping every 30 frames means an unused picture goes 121 to 150 frames after its last use.
    if (frame_ % 30 != 0) return;
    DropUnused(lines_);
    DropUnused(rims_);
}

}  // namespace engine
