#pragma once
// QuadBatch: triangles waiting to be drawn. Consecutive pictures of one texture (and one
// blend mode) reach SDL as a single SDL_RenderGeometry call; a picture of another texture
// first draws everything that waits, so the order on screen is exactly the order asked for.
// A software GL pays for every call it is given, so a crowd of sprites from one atlas page
// costs a few calls instead of one each. A batch can instead hand its triangles to a frame
// the engine fills itself (FrameRaster), with the textures' pixels from TexturePixels.
#include <SDL2/SDL_render.h>

#include <span>
#include <vector>

namespace engine {

class FrameRaster;
class TexturePixels;

class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer& renderer);
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Four corners in order around the quad (two triangles: 0 1 2 and 0 2 3); texture may
    // be null for plain colour.
    void AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
    // A convex outline, as a fan of triangles from its first corner.
    void AddFan(SDL_Texture* texture, std::span<const SDL_Vertex> outline);
    // Hands everything waiting to SDL (or to the raster).
    void Flush();
    // From now on triangles go to raster, their pictures read from pixels; null: to SDL.
    void DrawInto(FrameRaster* raster, const TexturePixels* pixels);

    // SDL_RenderGeometry calls made since the batch was made.
    long long calls() const { return calls_; }

private:
    // Draws what waits first when the texture or its blend mode differs from the batch's.
    void Use(SDL_Texture* texture);
    void AddToRaster();

    SDL_Renderer& renderer_;
    SDL_Texture* texture_ = nullptr;
    SDL_BlendMode blendMode_ = SDL_BLENDMODE_NONE;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    long long calls_ = 0;
    FrameRaster* raster_ = nullptr;
    const TexturePixels* pixels_ = nullptr;
};

}  // namespace engine
