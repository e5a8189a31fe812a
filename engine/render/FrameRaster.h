#pragma once
// FrameRaster: a frame filled by the engine itself rather than by the GL driver, for machines
// whose GL is itself software. The frame's shapes (textured or plain, convex, with SDL's
// vertices) are recorded in drawing order and filled at the end, from the nearest to the
// farthest: each is laid under what covers a pixel already, and a pixel once fully covered
// is never filled again. A crowd of sprites stacked many deep then costs about the pixels
// that show, where a GPU-less driver pays for every layer. The result is the picture the
// same shapes blended back to front would make (blending straight alpha over an opaque
// background), within a unit or two of rounding. The frame is filled in bands of rows by a
// few threads.
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/WorkerPool.h"
#include "engine/render/RasterShape.h"

namespace engine {

struct PixelImage;

class FrameRaster {
public:
    // threads: how many fill the frame (the calling thread counts).
    explicit FrameRaster(int threads);

    // Starts a frame of that size over an opaque background (0xRRGGBB).
    void Begin(int width, int height, uint32_t background);
    // Triangles (three indices into vertices each) of one picture (null: the vertices'
    // colours only), over everything added before, inside clip (null: the whole frame);
    // opaque ones are drawn without blending.
    void Add(const PixelImage* image, bool opaque, std::span<const SDL_Vertex> vertices,
             std::span<const int> indices, const SDL_Rect* clip);
    // Fills everything added since Begin or the last Fill over the picture so far. Called
    // before a texture in use changes its pixels, and at the end of the frame.
    void Fill();

    int width() const { return width_; }
    int height() const { return height_; }
    // The frame as filled so far, 0xFFRRGGBB from the top-left row by row.
    const std::vector<uint32_t>& pixels() const { return pixels_; }

    static constexpr int kBandRows = 16;

private:
    // Adds the outline as one shape, or as the triangles of a fan when it is not planar.
    void AddOutline(std::span<const SDL_Vertex> outline);
    void AddShape(std::span<const SDL_Vertex> corners);
    // A thread's own rows of cover and masks, one band's worth: they stay in its cache.
    struct Scratch {
        std::vector<CoverPixel> cover;
        std::vector<uint64_t> full;
    };
    void FillBand(int band, Scratch& scratch);
    // Lays the band's covered colours over the picture so far.
    void Compose(int fromRow, int toRow, const Scratch& scratch);

    int width_ = 0, height_ = 0, words_ = 0;  // words_: 64-pixel words of a row's mask
    std::vector<RasterShape> shapes_;
    std::vector<std::vector<int>> bands_;  // each band's shapes, nearest first
    std::vector<Scratch> scratch_;         // one a thread
    std::vector<uint32_t> pixels_;
    std::vector<SDL_Vertex> outline_;
    // What the shapes being added share.
    const PixelImage* image_ = nullptr;
    bool opaque_ = false;
    SDL_Rect clip_{};
    WorkerPool workers_;
};

}  // namespace engine
