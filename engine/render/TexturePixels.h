#pragma once
// TexturePixels: a copy, in memory, of the pixels of every texture the engine made for one
// SDL renderer, for a frame filled by the engine itself (FrameRaster) instead of the GL
// driver. Each copy is 0xAARRGGBB with straight alpha, row by row, like the texture; the
// caches that make and update textures keep it in step. Textures the engine never told it
// about have no copy.
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // width * height, 0xAARRGGBB
};

class TexturePixels {
public:
    // A new texture of that size, every pixel transparent black.
    void Make(SDL_Texture* texture, int width, int height);
    // Copies surface into the texture's copy at into (nullptr: the whole texture, which is
    // made the surface's size). Any pixel format SDL can convert is taken.
    void Update(SDL_Texture* texture, const SDL_Surface& surface, const SDL_Rect* into = nullptr);
    void Forget(SDL_Texture* texture);
    // nullptr when the texture has no copy.
    const PixelImage* Find(const SDL_Texture* texture) const;

    // The engine's kind of texture: blended, smoothly filtered. From a surface (its pixels
    // copied into keep when that is set), or blank; destroyed with its copy.
    static SDL_Texture* Upload(SDL_Renderer& renderer, SDL_Surface& surface, TexturePixels* keep);
    static SDL_Texture* Blank(SDL_Renderer& renderer, int width, int height, TexturePixels* keep);
    static void Destroy(SDL_Texture* texture, TexturePixels* keep);

private:
    std::unordered_map<const SDL_Texture*, PixelImage> images_;
};

}  // namespace engine
