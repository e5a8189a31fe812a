#include "engine/render/SpriteTextureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

namespace {
constexpr int kMaxPixels = 4096;
constexpr int kStepsPerOctave = 4;
constexpr long long kFramesKept = 600;  // about ten seconds at 60 fps
}  // namespace

SpriteTextureCache::SpriteTextureCache(SDL_Renderer& renderer)
    : renderer_(renderer), libraryGeneration_(SpriteLibrary::generation()) {}

SpriteTextureCache::~SpriteTextureCache() { Clear(); }

void SpriteTextureCache::Clear() {
    for (auto& [key, entry] : textures_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    textures_.clear();
}

int SpriteTextureCache::ScaleStep(float scale) {
    return static_cast<int>(std::ceil(std::log2(std::max(scale, 1e-4f)) * kStepsPerOctave - 1e-4f));
}

float SpriteTextureCache::StepScale(int step) { return std::exp2(static_cast<float>(step) / kStepsPerOctave); }

SDL_Texture* SpriteTextureCache::Get(const std::string& name, Vector2 wantedPixels) {
    if (libraryGeneration_ != SpriteLibrary::generation()) {
        Clear();
        libraryGeneration_ = SpriteLibrary::generation();
    }
    if (!SpriteLibrary::Exists(name)) return nullptr;
    Vector2 natural = SpriteLibrary::PixelSize(name);
    if (natural.x <= 0.f || natural.y <= 0.f) natural = Vector2(1.f);
    const float scale = std::max(wantedPixels.x / natural.x, wantedPixels.y / natural.y);
    const int step = ScaleStep(scale);
    auto& entry = textures_[{name, step}];
    entry.lastUsed = frame_;
    if (entry.texture) return entry.texture;
    const float stepScale = StepScale(step);
    const int width = std::clamp(static_cast<int>(std::ceil(natural.x * stepScale)), 1, kMaxPixels);
    const int height = std::clamp(static_cast<int>(std::ceil(natural.y * stepScale)), 1, kMaxPixels);
    entry.texture = Rasterise(name, width, height);
    return entry.texture;
}

SDL_Texture* SpriteTextureCache::Rasterise(const std::string& name, int width, int height) {
    const std::string* source = SpriteLibrary::Source(name);
    if (!source) return nullptr;
    ++rasterisations_;
    SDL_RWops* stream = SDL_RWFromConstMem(source->data(), static_cast<int>(source->size()));
    SDL_Surface* surface = stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!surface) {
        Log::Warning("Sprite \"" + name + "\" could not be rasterised: " + IMG_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(&renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

void SpriteTextureCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > kFramesKept) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
