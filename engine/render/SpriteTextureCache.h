#pragma once
// SpriteTextureCache: sprites rasterised for one SDL renderer. Each sprite is rasterised at
// the size it covers on screen, rounded up to a step of a quarter octave, so a zoom or a
// scale tween reuses a few pictures instead of rasterising every frame. The pictures share
// a few large atlas pages, so a frame of many different sprites still draws in few batches;
// pictures unused for a while are dropped.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/TextureRegion.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class TexturePixels;

class SpriteTextureCache {
public:
    // pageSize: side of an atlas page in pixels (the renderer's limit applies).
    explicit SpriteTextureCache(SDL_Renderer& renderer, int pageSize = 2048);
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    // A picture of the whole sprite at least wantedPixels large (or as near as the limits
    // allow); empty when the sprite is missing or cannot be rasterised. A silhouette is the
    // sprite's shape in plain white, its edges as soft as the picture's (for hit flashes).
    TextureRegion Get(const std::string& name, Vector2 wantedPixels, bool silhouette = false);

    // Called before pictures already handed out are rewritten or dropped: when every page is
    // full and the atlas starts afresh, or the sprites were loaded again. A new picture packed
    // into a page's free space changes none of them (their borders keep filtering apart).
    void SetBeforeChange(std::function<void()> beforeChange) { beforeChange_ = std::move(beforeChange); }

    // Keeps a copy of every picture's pixels there from now on (for a frame the engine fills
    // itself); call before the first picture is asked for.
    void KeepPixelsIn(TexturePixels* pixels) { pixels_ = pixels; }

    // Called once per drawn frame: drops pictures unused for many frames.
    void EndFrame();
    void Clear();

    size_t size() const { return entries_.size(); }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // SVG rasterisations done so far.
    int rasterisations() const { return rasterisations_; }

    // The quarter-octave step that covers scale, and the scale of a step.
    static int ScaleStep(float scale);
    static float StepScale(int step);

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfTop = 0, shelfHeight = 0, cursor = 0;  // the open shelf of the packing
        int live = 0;                                   // pictures still using the page
    };
    struct Entry {
        TextureRegion region;
        int page = -1;  // -1: a texture of its own
        long long lastUsed = 0;
    };

    Entry Rasterise(const std::string& name, int width, int height, bool silhouette);
    // Copies the picture into an atlas page; false when every page is full.
    bool Pack(SDL_Surface& picture, Entry& entry);
    bool PackInto(int pageIndex, SDL_Surface& picture, Entry& entry);
    void Release(const Entry& entry);
    void ClearPages();

    SDL_Renderer& renderer_;
    // Name, size step and whether it is the white silhouette.
    std::map<std::tuple<std::string, int, bool>, Entry> entries_;
    std::vector<Page> pages_;
    int pageSize_;
    long long frame_ = 0;
    int rasterisations_ = 0;
    int libraryGeneration_ = 0;
    std::function<void()> beforeChange_;
    TexturePixels* pixels_ = nullptr;
};

}  // namespace engine
