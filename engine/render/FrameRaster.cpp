/*
 * Fills a frame's pixels on the CPU from triangles. Begin sizes the buffers and sets the
 * background, Add turns triangles into shapes in drawing order, and Fill shares out horizontal
 * bands of rows to the workers. Within a band the shapes run from last added to first, each laid
 * under the nearer ones, and Compose then puts the gathered colour over the pixels already there.
 * Fill empties the shape list, so further Add and Fill rounds draw over the earlier ones until the
 * next Begin.
 */
#include "engine/render/FrameRaster.h"

#include <algorithm>

namespace engine {

namespace {

// Twice the signed area of the triangle: its sign tells which way the corners turn, and 0 means
// they lie in a line. For (0,0), (1,0), (0,1) it is 1.
float Turn(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// Whether adding p after the outline's last corner keeps it convex, turning the same way.
bool StaysConvex(std::span<const SDL_Vertex> outline, const SDL_Vertex& p) {
    const size_t n = outline.size();
    const float way = Turn(outline[0].position, outline[1].position, outline[2].position);
    const auto same = [way](float turn) { return way > 0.f ? turn > 0.f : turn < 0.f; };
    // Only these three turns involve p; the outline's other corners were checked as they were
    // added. A turn of 0 never counts as the same way.
    return same(Turn(outline[n - 2].position, outline[n - 1].position, p.position)) &&
           same(Turn(outline[n - 1].position, p.position, outline[0].position)) &&
           same(Turn(p.position, outline[0].position, outline[1].position));
}

}  // namespace

FrameRaster::FrameRaster(int threads) : workers_(std::max(1, threads)) {}

void FrameRaster::Begin(int width, int height, uint32_t background) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Rounded up to whole 64-bit words, so 100 pixels take 2. Each row starts on its own word, so
    // bands filled at the same time share none.
    words_ = (width_ + 63) / 64;
    const size_t pixels = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    pixels_.assign(pixels, 0xFF000000u | (background & 0x00FFFFFFu));
    // Only sized here: FillBand resets its own rows of cover_ and full_ on every Fill.
    cover_.resize(pixels);
    full_.resize(static_cast<size_t>(words_) * static_cast<size_t>(height_));
    bands_.resize(static_cast<size_t>((height_ + kBandRows - 1) / kBandRows));
    shapes_.clear();
}

void FrameRaster::Add(const PixelImage* image, bool opaque, std::span<const SDL_Vertex> vertices,
                      std::span<const int> indices, const SDL_Rect* clip) {
    const SDL_Rect whole{0, 0, width_, height_};
    clip_ = whole;
    if (clip && !SDL_IntersectRect(clip, &whole, &clip_)) return;
    image_ = image;
    opaque_ = opaque;
    const auto vertex = [&](size_t i) -> const SDL_Vertex* {
        const int at = indices[i];
        // An index outside the vertices gives null, and the loop below skips that triangle.
        return at >= 0 && static_cast<size_t>(at) < vertices.size() ? &vertices[static_cast<size_t>(at)]
                                                                    : nullptr;
    };
    // Triangles that fan out from one corner, each starting where the last ended (a quad's
    // two halves, a filled outline), are gathered back into their outline.
    outline_.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const SDL_Vertex* a = vertex(i);
        const SDL_Vertex* b = vertex(i + 1);
        const SDL_Vertex* c = vertex(i + 2);
        if (!a || !b || !c) continue;
        // For a quad's indices 0 1 2, 0 2 3 the second triangle repeats corner 0 and starts from
        // corner 2, where the first ended, so only corner 3 is appended.
        const bool continues = outline_.size() >= 3 && outline_.size() < RasterShape::kMaxCorners &&
                               indices[i] == indices[i - 3] && indices[i + 1] == indices[i - 1] &&
                               StaysConvex(outline_, *c);
        if (continues) {
            outline_.push_back(*c);
            continue;
        }
        if (!outline_.empty()) AddOutline(outline_);
        outline_.assign({*a, *b, *c});
    }
    if (!outline_.empty()) AddOutline(outline_);
}

void FrameRaster::AddOutline(std::span<const SDL_Vertex> outline) {
    // An outline that fails this test is split into its fan again: four corners become 0 1 2 and 0
    // 2 3.
    if (RasterShape::Planar(outline)) {
        AddShape(outline);
        return;
    }
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        const SDL_Vertex triangle[3] = {outline[0], outline[i], outline[i + 1]};
        AddShape(triangle);
    }
}

void FrameRaster::AddShape(std::span<const SDL_Vertex> corners) {
    RasterShape shape;
    if (shape.Set(corners, image_, opaque_, clip_)) shapes_.push_back(shape);
}

void FrameRaster::Fill() {
    if (shapes_.empty() || width_ == 0 || height_ == 0) return;
    for (std::vector<int>& band : bands_) band.clear();
    // Walking backwards puts the last shape added, the nearest, first in each band's list, the
    // order that laying under needs.
    for (int i = static_cast<int>(shapes_.size()) - 1; i >= 0; --i) {
        const RasterShape& shape = shapes_[static_cast<size_t>(i)];
        // bottom is the row after the shape's last. Were bands 16 rows high, a bottom of 32 would
        // end in band 1, not 2.
        const int last = (shape.bottom() - 1) / kBandRows;
        for (int band = shape.top() / kBandRows; band <= last; ++band)
            bands_[static_cast<size_t>(band)].push_back(i);
    }
    workers_.Run(static_cast<int>(bands_.size()), [this](int band) { FillBand(band); });
    // FillBand reads shapes_ by index, so it may be emptied only once all bands are done.
    shapes_.clear();
}

void FrameRaster::FillBand(int band) {
    const int fromRow = band * kBandRows;
    const int toRow = std::min(height_, fromRow + kBandRows);
    const size_t first = static_cast<size_t>(fromRow) * static_cast<size_t>(width_);
    const size_t count = static_cast<size_t>(toRow - fromRow) * static_cast<size_t>(width_);
    std::fill_n(cover_.begin() + static_cast<ptrdiff_t>(first), count, CoverPixel{});
    std::fill_n(full_.begin() + static_cast<ptrdiff_t>(fromRow) * words_,
                static_cast<size_t>(toRow - fromRow) * static_cast<size_t>(words_), uint64_t{0});
    for (int index : bands_[static_cast<size_t>(band)]) {
        const RasterShape& shape = shapes_[static_cast<size_t>(index)];
        // A shape may span several bands, so its rows are cut to this one's.
        const int to = std::min(toRow, shape.bottom());
        for (int y = std::max(fromRow, shape.top()); y < to; ++y) {
            shape.FillRow(y, &cover_[static_cast<size_t>(y) * static_cast<size_t>(width_)],
                          &full_[static_cast<size_t>(y) * static_cast<size_t>(words_)]);
        }
    }
    Compose(fromRow, toRow);
}

void FrameRaster::Compose(int fromRow, int toRow) {
    const size_t first = static_cast<size_t>(fromRow) * static_cast<size_t>(width_);
    const size_t last = static_cast<size_t>(toRow) * static_cast<size_t>(width_);
    for (size_t i = first; i < last; ++i) {
        // Pixels that no shape covered keep the background or what an earlier Fill left.
        if (cover_[i].a > 0.f) pixels_[i] = cover_[i].Over(pixels_[i]);
    }
}

}  // namespace engine
