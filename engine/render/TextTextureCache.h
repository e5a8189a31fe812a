#pragma once
// TextTextureCache: pictures of text lines for one SDL renderer, drawn white once per
// string, size and weight and coloured when drawn, so fading or recolouring text costs
// nothing. Lines unused for a while are dropped.
#include <map>
#include <string>
#include <tuple>

#include "engine/render/TextureRegion.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class FontCache;
class TexturePixels;

struct TextImage {
    SDL_Texture* texture = nullptr;  // nullptr for empty text or without a font
    int width = 0;                   // pixels
    int height = 0;
    int margin = 0;  // pixels the picture reaches past the line on every side (a rim's)

    TextureRegion region() const { return {texture, {0, 0, width, height}, width, height}; }
};

class TextTextureCache {
public:
    TextTextureCache(SDL_Renderer& renderer, FontCache& fonts);
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The em size to draw text at when it covers pixels on screen: whole pixels when small,
    // eighth-octave steps when large, so growing text reuses a few pictures.
    static int RasterSize(float pixels);

    // One line of text at pixelSize pixels per em.
    TextImage Get(const std::string& text, int pixelSize, bool bold);
    // The rim around that line, offset pixels wide (see TextOutline), in white; the line
    // itself lies margin pixels in from the picture's edges.
    TextImage Rim(const std::string& text, int pixelSize, bool bold, float offset);
    void EndFrame();
    size_t size() const { return lines_.size() + rims_.size(); }
    // Keeps a copy of every line's pixels there from now on (see SpriteTextureCache).
    void KeepPixelsIn(TexturePixels* pixels) { pixels_ = pixels; }

private:
    struct Entry {
        TextImage image;
        long long lastUsed = 0;
    };
    TextImage Make(const std::string& text, int pixelSize, bool bold);
    TextImage MakeRim(const std::string& text, int pixelSize, bool bold, float offset);
    // The line in white, as a picture of its own; null without a font.
    SDL_Surface* Render(const std::string& text, int pixelSize, bool bold);
    TextImage Upload(SDL_Surface* surface, int margin);
    // Drops the entries of a map unused for a while (every entry when all is set).
    template <class Map>
    void DropUnused(Map& entries, bool all = false);

    SDL_Renderer& renderer_;
    FontCache& fonts_;
    std::map<std::tuple<std::string, int, bool>, Entry> lines_;
    // Line, size, weight and the rim's width in quarter pixels.
    std::map<std::tuple<std::string, int, bool, int>, Entry> rims_;
    long long frame_ = 0;
    TexturePixels* pixels_ = nullptr;
};

}  // namespace engine
