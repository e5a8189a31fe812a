#pragma once
// RenderContext: what a drawable needs while one frame is drawn: the camera's mapping from
// the world to pixels and the SDL drawing primitives. Only the Renderer makes one.
// Pixel coordinates here are SDL's: origin at the top-left corner, y down. A Quad lists
// the corners of a picture as bottom-left, bottom-right, top-right, top-left.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/TextureRegion.h"
#include "engine/ui/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Camera;
class QuadBatch;
class SpriteTextureCache;

using Quad = std::array<Vector2, 4>;

struct RenderResources {
    SpriteTextureCache& sprites;
    TextTextureCache& texts;
    TextureRegion dot;  // a white disc with a soft edge, for particles
    // Where pictures are gathered into batches of triangles; null draws each one at once.
    QuadBatch* batch = nullptr;
};

class RenderContext {
public:
    RenderContext(SDL_Renderer& renderer, RenderResources resources, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Maps the world through this camera from now on; nullptr gives a default view
    // (orthographic size 5 centred on the origin).
    void UseCamera(const Camera* camera);
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vector2 WorldToPixel(Vector3 world) const;
    // UI coordinates (screen pixels, origin bottom-left) to SDL pixels.
    Vector2 ScreenToPixel(Vector2 screen) const { return {screen.x, static_cast<float>(height_) - screen.y}; }
    // A rectangle of local units through a world matrix, to pixels (world / UI).
    Quad WorldQuad(const Matrix4& localToWorld, const Rect& local) const;
    Quad ScreenQuad(const Matrix4& localToScreen, const Rect& local) const;

    // The part uv (0..1 of the picture, origin bottom-left) of a picture onto quad.
    void DrawTexture(const TextureRegion& picture, const Quad& quad, Color color,
                     const Rect& uv = {0, 0, 1, 1}, bool flipX = false, bool flipY = false);
    // The same for a sprite, rasterised near the size it covers; a missing sprite is a
    // magenta placeholder.
    void DrawSprite(const std::string& sprite, const Quad& quad, Color color, const Rect& uv = {0, 0, 1, 1},
                    bool flipX = false, bool flipY = false);
    // The sprite's shape in white over quad, strength (0..1) its opacity: a hit's flash.
    void DrawSilhouette(const std::string& sprite, const Quad& quad, float strength, bool flipX = false,
                        bool flipY = false);
    void FillQuad(const Quad& quad, Color color);
    // A convex outline (pixels), filled.
    void FillConvex(const std::vector<Vector2>& outline, Color color);
    // Many copies of one picture (an empty region: plain colour) in one call.
    void DrawQuads(const TextureRegion& picture, std::span<const Quad> quads, std::span<const Color> colors);
    // One line of text, white, pixelSize pixels per em.
    TextImage Text(const std::string& text, int pixelSize, bool bold);
    // The rim around that line, offset pixels wide, white (see TextTextureCache::Rim).
    TextImage TextRim(const std::string& text, int pixelSize, bool bold, float offset);
    const TextureRegion& dot() const { return resources_.dot; }
    TextureRegion SpriteTexture(const std::string& sprite, Vector2 wantedPixels, bool silhouette = false);

    // Whether any of the quad can be on screen.
    bool Visible(const Quad& quad) const;

    // Limits drawing to a rectangle of UI coordinates; nullptr draws everywhere again.
    void SetClip(const Rect* screenRect);

    // Magenta shown where a sprite is missing.
    static constexpr Color kMissingColor{1.f, 0.f, 1.f, 1.f};

private:
    // Unbatched, quads that are only turned, scaled and mirrored go through SDL's copy call,
    // which every backend draws fast; sheared ones become two triangles.
    bool CopyRotated(const TextureRegion& picture, const Quad& quad, Color color, const Rect& uv, bool flipX,
                     bool flipY);
    void DrawGeometry(const TextureRegion& picture, const Quad& quad, Color color, const Rect& uv, bool flipX,
                      bool flipY);
    // Shrinks a quad showing a whole picture to the part of it that is not fully transparent
    // (TextureRegion::shown): the same pixels change, at the same texture coordinates, and
    // no others are filled.
    static void Trim(const TextureRegion& picture, bool flipX, bool flipY, Quad& quad, Rect& uv);
    // Two triangles, into the batch when there is one.
    void DrawCorners(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
    // Gives add the frame's batch, or a batch of its own drawn as soon as add returns.
    template <class Add>
    void Batched(const Add& add);

    SDL_Renderer& renderer_;
    RenderResources resources_;
    int width_;
    int height_;
    Matrix4 worldToPixel_{1.f};
    float pixelsPerUnit_ = 1.f;
};

}  // namespace engine
