#pragma once
// RasterShape: one convex polygon of a frame the engine fills itself (see FrameRaster), with
// its texture coordinates and colour as planes over the screen. Pixels are SDL's: a pixel is
// inside when its centre is, a centre on a left or top edge counts, one on a right or bottom
// edge does not, so two shapes sharing an edge never both fill a pixel of it. Texture
// coordinates and colours are interpolated straight across the shape, as a GPU does for a
// triangle; a picture is read with bilinear filtering, clamped at the texture's edges.
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <span>

#include "engine/render/CoverPixel.h"

namespace engine {

struct PixelImage;

class RasterShape {
public:
    static constexpr int kMaxCorners = 8;

    // False when the corners enclose no area. Corners go around the shape either way; a
    // shape's colour and texture coordinates must be planar over it (three corners fix them).
    // opaque: drawn without blending, so every pixel covers fully whatever its alpha.
    bool Set(std::span<const SDL_Vertex> corners, const PixelImage* image, bool opaque, const SDL_Rect& clip);
    // Whether the rest of the corners lie on the plane the first three fix: then the whole
    // outline can be one shape.
    static bool Planar(std::span<const SDL_Vertex> corners);

    int top() const { return top_; }
    int bottom() const { return bottom_; }  // one past the last row

    // Lays the shape's pixels of row y under the pixels there, skipping those already fully
    // covered (their bit set in full, one bit a pixel); sets the bits of pixels it covers fully.
    void FillRow(int y, CoverPixel* row, uint64_t* full) const;

private:
    struct Edge {
        float x, y, slope;  // a point and dx/dy; the inside lies to the right of a downward edge
        bool leftSide;      // bounds the span on its left
    };
    struct Plane {
        float at, dx, dy;  // value at the screen's origin, change per pixel across and down
        float At(float x, float y) const { return at + dx * x + dy * y; }
    };
    void SetPlanes(const SDL_Vertex& p0, const SDL_Vertex& p1, const SDL_Vertex& p2, float area);
    // The rows and columns the shape may cover inside clip; false when there are none.
    bool SetBounds(std::span<const SDL_Vertex> corners, const SDL_Rect& clip);
    bool SetEdges(std::span<const SDL_Vertex> corners);
    bool Span(float centreY, int& from, int& to) const;
    void FillTextured(int y, int from, int to, CoverPixel* row, uint64_t* full) const;
    void FillPlain(int y, int from, int to, CoverPixel* row, uint64_t* full) const;
    // Texture coordinates here are texels in 16.16 fixed point.
    template <bool kInside>
    void FillTexels(int y, int from, int to, int64_t u0, int64_t du, int64_t v0, int64_t dv, CoverPixel* row,
                    uint64_t* full) const;
    // kInside: the four texels lie inside the picture, so none needs clamping.
    // False when all four texels are transparent: nothing to lay.
    template <bool kInside>
    [[gnu::always_inline]] bool Sample(int64_t tx, int64_t ty, Lanes& texel) const;
    bool Inside(int64_t tx, int64_t ty) const;
    // The alpha bits every colour of the shape takes: a shape drawn without blending covers
    // whatever its alpha says.
    uint32_t ForcedAlpha() const { return opaque_ ? 0xFF000000u : 0u; }
    // The colour where it varies over the shape, at the centre of pixel (x, y), as the
    // factors a picture's channels are multiplied by (see CoverPixel::LayUnder).
    void ScaleAt(float x, float y, float (&scale)[4]) const;
    // Lays colour under the pixel at x, marking it in full when that covers it.
    [[gnu::always_inline]] void Lay(Lanes colour, int x, float y, CoverPixel* row, uint64_t* full) const;

    Edge edges_[kMaxCorners];
    int edgeCount_ = 0;
    Plane u_{}, v_{}, colour_[4]{};
    bool plainColour_ = true;  // the colour is the same everywhere
    uint32_t colour32_ = 0xFFFFFFFFu;
    float scale_[4] = {};  // the plain colour as factors of a picture's channels
    const PixelImage* image_ = nullptr;
    bool opaque_ = false;
    int top_ = 0, bottom_ = 0, left_ = 0, right_ = 0;  // rows and columns, ends excluded
};

}  // namespace engine
