/*
 * Turns sprites, text and shapes given in world or UI coordinates into quads of SDL pixels and
 * draws them. UseCamera builds the world-to-pixel matrix that WorldToPixel and WorldQuad read, so
 * a change of camera affects only quads made after it. DrawSprite drops what is off screen,
 * fetches a picture near the size needed and passes it to DrawTexture, which picks SDL's copy call
 * or textured triangles. Triangles end up in Batched, which adds them to the frame's shared batch
 * or draws them at once from a temporary one.
 */
#include "engine/render/RenderContext.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SpriteTextureCache.h"

namespace engine {

namespace {

constexpr float kDefaultOrthographicSize = 5.f;

SDL_Color ToSdl(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

// Texture coordinates of a quad's corners: uv is in picture space (origin bottom-left),
// SDL's texture space has its origin at the top-left and spans the whole texture.
std::array<SDL_FPoint, 4> CornerUvs(const TextureRegion& picture, const Rect& uv, bool flipX, bool flipY) {
    float u0 = uv.x, u1 = uv.xMax();
    float v0 = 1.f - uv.y, v1 = 1.f - uv.yMax();  // bottom and top rows
    // Flipping mirrors about the middle of the whole picture, not of the uv part: u from 0.1 to
    // 0.3 becomes 0.9 to 0.7.
    if (flipX) {
        u0 = 1.f - u0;
        u1 = 1.f - u1;
    }
    if (flipY) {
        v0 = 1.f - v0;
        v1 = 1.f - v1;
    }
    // From the picture to the texture it sits in.
    const float sx =
        picture.textureWidth > 0 ? static_cast<float>(picture.rect.w) / picture.textureWidth : 1.f;
    const float sy =
        picture.textureHeight > 0 ? static_cast<float>(picture.rect.h) / picture.textureHeight : 1.f;
    const float ox =
        picture.textureWidth > 0 ? static_cast<float>(picture.rect.x) / picture.textureWidth : 0.f;
    const float oy =
        picture.textureHeight > 0 ? static_cast<float>(picture.rect.y) / picture.textureHeight : 0.f;
    // A picture 32 wide at x 64 of a texture 256 wide has ox 0.25 and sx 0.125, so u 0.5 lands at
    // 0.3125. With a texture size of zero, scale 1 and offset 0 avoid the division.
    const auto at = [&](float u, float v) { return SDL_FPoint{ox + u * sx, oy + v * sy}; };
    return {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
}

// A quad's corners as SDL vertices.
void Corners(const Quad& quad, SDL_Color color, const std::array<SDL_FPoint, 4>& uvs, SDL_Vertex (&out)[4]) {
    for (size_t i = 0; i < 4; ++i) out[i] = {{quad[i].x, quad[i].y}, color, uvs[i]};
}

}  // namespace

RenderContext::RenderContext(SDL_Renderer& renderer, RenderResources resources, int width, int height)
    : renderer_(renderer), resources_(resources), width_(width), height_(height) {
    UseCamera(nullptr);
}

void RenderContext::UseCamera(const Camera* camera) {
    const float size =
        camera && camera->orthographicSize > 0.f ? camera->orthographicSize : kDefaultOrthographicSize;
    // The orthographic size is half the visible height: 600 pixels at size 5 give 60 pixels per
    // unit. The fallback above keeps a zero or negative size out of this division.
    pixelsPerUnit_ = static_cast<float>(height_) / (2.f * size);
    const Matrix4 view = camera ? camera->worldToCameraMatrix() : Matrix4(1.f);
    // View units to SDL pixels: scale, flip y, move the origin to the screen centre.
    Matrix4 toPixels(1.f);
    toPixels[0][0] = pixelsPerUnit_;
    toPixels[1][1] = -pixelsPerUnit_;
    toPixels[3][0] = static_cast<float>(width_) * 0.5f;
    toPixels[3][1] = static_cast<float>(height_) * 0.5f;
    // The view applies first, then the scaling to pixels. At 800 by 600 and size 5 with no camera,
    // world (1, 1) lands at (460, 240).
    worldToPixel_ = toPixels * view;
}

Vector2 RenderContext::WorldToPixel(Vector3 world) const {
    // w is dropped without dividing by it, so this holds for affine matrices, not for a
    // perspective view.
    const glm::vec4 p = worldToPixel_ * glm::vec4(world, 1.f);
    return {p.x, p.y};
}

Quad RenderContext::WorldQuad(const Matrix4& localToWorld, const Rect& local) const {
    const Matrix4 m = worldToPixel_ * localToWorld;
    const auto at = [&](float x, float y) {
        const glm::vec4 p = m * glm::vec4(x, y, 0.f, 1.f);
        return Vector2(p.x, p.y);
    };
    return {at(local.x, local.y), at(local.xMax(), local.y), at(local.xMax(), local.yMax()),
            at(local.x, local.yMax())};
}

Quad RenderContext::ScreenQuad(const Matrix4& localToScreen, const Rect& local) const {
    const auto at = [&](float x, float y) {
        const glm::vec4 p = localToScreen * glm::vec4(x, y, 0.f, 1.f);
        // localToScreen yields UI coordinates with y up, so each corner still needs the flip in
        // ScreenToPixel; the camera plays no part here.
        return ScreenToPixel({p.x, p.y});
    };
    return {at(local.x, local.y), at(local.xMax(), local.y), at(local.xMax(), local.yMax()),
            at(local.x, local.yMax())};
}

void RenderContext::DrawTexture(const TextureRegion& picture, const Quad& quad, Color color, const Rect& uv,
                                bool flipX, bool flipY) {
    // The order of the tests matters: CopyRotated draws when it succeeds, so it must run only when
    // there is a picture and no batch. False from it means nothing was drawn yet and the triangles
    // have to do it.
    if (resources_.batch || !picture || !CopyRotated(picture, quad, color, uv, flipX, flipY)) {
        DrawGeometry(picture, quad, color, uv, flipX, flipY);
    }
}

bool RenderContext::CopyRotated(const TextureRegion& picture, const Quad& quad, Color color, const Rect& uv,
                                bool flipX, bool flipY) {
    const Vector2 across = quad[1] - quad[0];  // the picture's x axis on screen
    const Vector2 up = quad[3] - quad[0];      // its y axis (towards its top)
    const float width = glm::length(across), height = glm::length(up);
    // True means handled, so DrawTexture does not go on to draw the same sliver as triangles.
    if (width < 1e-3f || height < 1e-3f) return true;                            // nothing to see
    // Dividing the dot product by both lengths gives the cosine of the angle, so the limit is
    // about 0.06 degrees off square whatever the quad's size.
    if (std::fabs(glm::dot(across, up)) > 1e-3f * width * height) return false;  // sheared
    // Screen y points down: an unmirrored picture has its top counter-clockwise of its x axis.
    const bool mirrored = across.x * up.y - across.y * up.x > 0.f;
    int flip = SDL_FLIP_NONE;
    if (flipX) flip |= SDL_FLIP_HORIZONTAL;
    // A mirrored quad and flipY cancel out. A quad mirrored only left to right also works: its x
    // axis points left, so the angle is 180 degrees, and a vertical flip turned by 180 degrees is
    // a horizontal one.
    if (mirrored != flipY) flip |= SDL_FLIP_VERTICAL;
    // The uv part of the picture (uv counts up from the bottom, texture rows down from the top).
    const SDL_Rect& r = picture.rect;
    // SDL mirrors only inside the source rectangle, so the rectangle itself must move to the other
    // side: uv x 0 and width 0.25 with flipX reads from 0.75 on.
    const float u0 = flipX ? 1.f - uv.xMax() : uv.x;
    const float v0 = flipY ? uv.y : 1.f - uv.yMax();
    // The copy call takes whole texels. At least one is kept each way, so a very thin uv part does
    // not round to an empty source.
    const SDL_Rect source{r.x + static_cast<int>(std::lround(u0 * r.w)),
                          r.y + static_cast<int>(std::lround(v0 * r.h)),
                          std::max(1, static_cast<int>(std::lround(uv.width * r.w))),
                          std::max(1, static_cast<int>(std::lround(uv.height * r.h)))};
    const Vector2 centre = quad[0] + (across + up) * 0.5f;
    // The target is the quad turned upright about its centre; SDL turns it back about the same
    // point, its default when the centre argument is null.
    const SDL_FRect target{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    // SDL's angle is in degrees, clockwise. With y pointing down atan2 already grows clockwise: an
    // x axis pointing straight down gives 90.
    const double angle = std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
    const SDL_Color c = ToSdl(color);
    // Both mods stay on the texture after the copy, so they are set each time; otherwise a picture
    // would take the tint of its previous draw.
    SDL_SetTextureColorMod(picture.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(picture.texture, c.a);
    SDL_RenderCopyExF(&renderer_, picture.texture, &source, &target, angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    return true;
}

void RenderContext::DrawGeometry(const TextureRegion& picture, const Quad& quad, Color color, const Rect& uv,
                                 bool flipX, bool flipY) {
    Quad shownQuad = quad;
    Rect shownUv = uv;
    // Has to run before CornerUvs, which needs the uv that belongs to the shrunken quad.
    Trim(picture, flipX, flipY, shownQuad, shownUv);
    SDL_Vertex corners[4];
    Corners(shownQuad, ToSdl(color), CornerUvs(picture, shownUv, flipX, flipY), corners);
    DrawCorners(picture.texture, corners);
}

void RenderContext::Trim(const TextureRegion& picture, bool flipX, bool flipY, Quad& quad, Rect& uv) {
    const SDL_Rect& r = picture.rect;
    const SDL_Rect& s = picture.shown;
    if (s.w <= 0 || s.h <= 0 || r.w <= 0 || r.h <= 0 || (s.w == r.w && s.h == r.h)) return;
    // The fractions below are of the whole picture, so a quad showing only a part of it is left as
    // it is.
    if (uv.x != 0.f || uv.y != 0.f || uv.width != 1.f || uv.height != 1.f) return;
    const Vector2 across = quad[1] - quad[0], up = quad[3] - quad[0];
    // The new corners come from quad[0] and two sides alone; a fourth corner elsewhere would be
    // lost.
    if (glm::length(quad[2] - (quad[1] + up)) > 1e-3f) return;  // not a parallelogram
    // The shown part in the picture's own units (origin bottom-left), then in the quad's,
    // which a mirrored picture shows the other way round.
    const float w = static_cast<float>(r.w), h = static_cast<float>(r.h);
    // For a picture 100 wide whose shown part starts 10 in and is 60 wide, a runs from 0.1 to 0.7;
    // flipX turns that into 0.3 to 0.9.
    float a0 = static_cast<float>(s.x - r.x) / w, a1 = static_cast<float>(s.x + s.w - r.x) / w;
    float b0 = 1.f - static_cast<float>(s.y + s.h - r.y) / h, b1 = 1.f - static_cast<float>(s.y - r.y) / h;
    if (flipX) std::tie(a0, a1) = std::pair(1.f - a1, 1.f - a0);
    if (flipY) std::tie(b0, b1) = std::pair(1.f - b1, 1.f - b0);
    const auto at = [&](float a, float b) { return quad[0] + across * a + up * b; };
    quad = {at(a0, b0), at(a1, b0), at(a1, b1), at(a0, b1)};
    // These stay in the flipped units on purpose, as CornerUvs flips again: 0.3 to 0.9 goes back
    // to 0.7 to 0.1, the texels wanted.
    uv = {a0, b0, a1 - a0, b1 - b0};
}

void RenderContext::DrawCorners(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
    Batched([&](QuadBatch& batch) { batch.AddQuad(texture, corners); });
}

template <class Add>
void RenderContext::Batched(const Add& add) {
    if (resources_.batch) {
        // Nothing is flushed here, so what is added may wait until SetClip or the end of the
        // frame.
        add(*resources_.batch);
        return;
    }
    QuadBatch now(renderer_);
    add(now);
    now.Flush();
}

TextureRegion RenderContext::SpriteTexture(const std::string& sprite, Vector2 wantedPixels, bool silhouette) {
    return resources_.sprites.Get(sprite, wantedPixels, silhouette);
}

bool RenderContext::Visible(const Quad& quad) const {
    // Tests the box around the quad, so a turned quad just outside a corner of the screen may
    // still count as visible, but none that shows is dropped.
    const Vector2 lo = glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3]));
    const Vector2 hi = glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3]));
    return hi.x >= 0.f && hi.y >= 0.f && lo.x <= static_cast<float>(width_) &&
           lo.y <= static_cast<float>(height_);
}

void RenderContext::DrawSprite(const std::string& sprite, const Quad& quad, Color color, const Rect& uv,
                               bool flipX, bool flipY) {
    // Off-screen sprites cost nothing: not even a picture is made for them.
    if (!Visible(quad)) return;
    // The whole picture's size on screen, though only the uv part may be drawn.
    const float width = glm::length(quad[1] - quad[0]) / std::max(uv.width, 1e-3f);
    // A quad 50 pixels high showing half the picture asks for one 100 pixels high. The lower limit
    // on uv keeps an empty part from dividing by zero.
    const float height = glm::length(quad[3] - quad[0]) / std::max(uv.height, 1e-3f);
    if (const TextureRegion picture = SpriteTexture(sprite, {width, height})) {
        DrawTexture(picture, quad, color, uv, flipX, flipY);
    } else {
        // The placeholder keeps the caller's alpha, so it fades along with the sprite it stands
        // for.
        FillQuad(quad, kMissingColor.WithAlpha(color.a));
    }
}

void RenderContext::DrawSilhouette(const std::string& sprite, const Quad& quad, float strength, bool flipX,
                                   bool flipY) {
    if (strength <= 0.f || !Visible(quad)) return;
    const Vector2 pixels(glm::length(quad[1] - quad[0]), glm::length(quad[3] - quad[0]));
    // Without a picture nothing is drawn: a flash has no placeholder.
    if (const TextureRegion picture = SpriteTexture(sprite, pixels, true)) {
        DrawTexture(picture, quad, Color::white().WithAlpha(std::min(strength, 1.f)), {0, 0, 1, 1}, flipX,
                    flipY);
    }
}

void RenderContext::FillQuad(const Quad& quad, Color color) {
    DrawGeometry({}, quad, color, {0, 0, 1, 1}, false, false);
}

void RenderContext::FillConvex(const std::vector<Vector2>& outline, Color color) {
    if (outline.size() < 3) return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(outline.size());
    for (const Vector2& p : outline) vertices.push_back({{p.x, p.y}, c, {0.f, 0.f}});
    // A fan of triangles matches the outline only while that is convex.
    Batched([&](QuadBatch& batch) { batch.AddFan(nullptr, vertices); });
}

void RenderContext::DrawQuads(const TextureRegion& picture, std::span<const Quad> quads,
                              std::span<const Color> colors) {
    // One set of coordinates serves all the quads, since each shows the whole picture unflipped.
    // Trim is not applied on this path.
    const auto uvs = CornerUvs(picture, {0, 0, 1, 1}, false, false);
    Batched([&](QuadBatch& batch) {
        for (size_t i = 0; i < quads.size(); ++i) {
            SDL_Vertex corners[4];
            // colors may be shorter than quads; the quads past its end are drawn in white, which
            // leaves the picture untinted.
            Corners(quads[i], ToSdl(i < colors.size() ? colors[i] : Color::white()), uvs, corners);
            batch.AddQuad(picture.texture, corners);
        }
    });
}

TextImage RenderContext::Text(const std::string& text, int pixelSize, bool bold) {
    return resources_.texts.Get(text, pixelSize, bold);
}

TextImage RenderContext::TextRim(const std::string& text, int pixelSize, bool bold, float offset) {
    return resources_.texts.Rim(text, pixelSize, bold, offset);
}

void RenderContext::SetClip(const Rect* screenRect) {
    // What waits in the batch was meant for the clip that held when it was asked for.
    if (resources_.batch) resources_.batch->Flush();
    if (!screenRect) {
        SDL_RenderSetClipRect(&renderer_, nullptr);
        return;
    }
    // SDL wants the top edge, which is yMax in UI coordinates: y 100 and height 50 on a screen 600
    // high give 450.
    const Vector2 topLeft = ScreenToPixel({screenRect->x, screenRect->yMax()});
    const SDL_Rect clip{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)),
                        static_cast<int>(std::ceil(screenRect->width)),
                        static_cast<int>(std::ceil(screenRect->height))};
    SDL_RenderSetClipRect(&renderer_, &clip);
}

}  // namespace engine
