/*
 * Gathers triangles in one vertex and one index array while texture and blend mode stay the same.
 * AddQuad and AddFan go through Use, which flushes the waiting triangles before it takes on a new
 * state. Flush sends them to SDL or, through AddToRaster, to the frame raster. Nothing flushes on
 * destruction, so the last shapes need an explicit Flush.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/FrameRaster.h"
#include "engine/render/TexturePixels.h"

namespace engine {

namespace {

SDL_BlendMode BlendModeOf(SDL_Renderer& renderer, SDL_Texture* texture) {
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (texture) {
        SDL_GetTextureBlendMode(texture, &mode);
    } else {
        SDL_GetRenderDrawBlendMode(&renderer, &mode);
    }
    return mode;
}

}  // namespace

QuadBatch::QuadBatch(SDL_Renderer& renderer) : renderer_(renderer) {}

void QuadBatch::Use(SDL_Texture* texture) {
    // Asked anew for each shape, because a texture's blend mode can change while the texture stays
    // the same.
    const SDL_BlendMode mode = BlendModeOf(renderer_, texture);
    if (texture == texture_ && mode == blendMode_) return;
    Flush();
    texture_ = texture;
    blendMode_ = mode;
}

void QuadBatch::AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
    Use(texture);
    // Indices count from the start of the whole batch, so the base is taken before the insert: a
    // second quad gets 4 5 6 and 4 6 7.
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    for (int index : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + index);
}

void QuadBatch::AddFan(SDL_Texture* texture, std::span<const SDL_Vertex> outline) {
    if (outline.size() < 3) return;
    Use(texture);
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), outline.begin(), outline.end());
    // Five corners give three triangles: 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) {
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
    }
}

void QuadBatch::DrawInto(FrameRaster* raster, const TexturePixels* pixels) {
    // What already waits still goes to the old target.
    Flush();
    raster_ = raster;
    pixels_ = pixels;
}

void QuadBatch::Flush() {
    if (indices_.empty()) return;
    if (raster_) {
        AddToRaster();
    } else {
        SDL_RenderGeometry(&renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    ++calls_;
    vertices_.clear();
    indices_.clear();
}

void QuadBatch::AddToRaster() {
    const PixelImage* image = texture_ && pixels_ ? pixels_->Find(texture_) : nullptr;
    // A texture without a copy of its pixels cannot be drawn here; none should exist.
    if (texture_ && !image) return;
    // The clip is read at flush time, not when shapes were added, so a caller must flush before
    // changing it.
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(&renderer_) == SDL_TRUE;
    if (clipped) SDL_RenderGetClipRect(&renderer_, &clip);
    raster_->Add(image, blendMode_ == SDL_BLENDMODE_NONE, vertices_, indices_, clipped ? &clip : nullptr);
}

}  // namespace engine
