#pragma once
// SpriteTextureCache: sprites rasterised for one SDL renderer. Each sprite is rasterised at
// the size it covers on screen, rounded up to a step of a quarter octave, so a zoom or a
// scale tween reuses a few pictures instead of rasterising every frame. Pictures unused for
// a while are dropped.
#include <map>
#include <string>
#include <utility>

#include "engine/core/Vector.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SpriteTextureCache {
public:
    explicit SpriteTextureCache(SDL_Renderer& renderer);
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    // A picture of the whole sprite at least wantedPixels large (or as near as the
    // limits allow); nullptr when the sprite is missing or cannot be rasterised.
    SDL_Texture* Get(const std::string& name, Vector2 wantedPixels);

    // Called once per drawn frame: drops pictures unused for many frames.
    void EndFrame();
    void Clear();

    size_t size() const { return textures_.size(); }
    // SVG rasterisations done so far.
    int rasterisations() const { return rasterisations_; }

    // The quarter-octave step that covers scale (exposed for tests).
    static int ScaleStep(float scale);
    static float StepScale(int step);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        long long lastUsed = 0;
    };
    SDL_Texture* Rasterise(const std::string& name, int width, int height);

    SDL_Renderer& renderer_;
    std::map<std::pair<std::string, int>, Entry> textures_;
    long long frame_ = 0;
    int rasterisations_ = 0;
    int libraryGeneration_ = 0;
};

}  // namespace engine
