#include "engine/render/RasterShape.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/render/TexturePixels.h"

namespace engine {

namespace {

float Area2(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// Visits the pixels from .. to - 1 not fully covered yet, 64 at a time from the mask. A visit
// may cover its own pixel; the others of its word are as they were.
template <class Visit>
void ForEachOpen(int from, int to, const uint64_t* full, const Visit& visit) {
    for (int word = from >> 6; word <= (to - 1) >> 6; ++word) {
        const int base = word << 6;
        uint64_t open = ~full[word];
        if (base < from) open &= ~uint64_t{0} << (from - base);
        if (base + 64 > to) open &= ~uint64_t{0} >> (base + 64 - to);
        while (open != 0) {
            const int x = base + std::countr_zero(open);
            open &= open - 1;
            visit(x);
        }
    }
}

uint32_t PackColour(const SDL_Color& c) {
    return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b};
}

constexpr float kByte = 1.f / 255.f;

// The smallest whole number at or above value, kept within low .. high (and low for a value
// that is not a number), so that a corner far off the frame never overflows an int.
int CeilWithin(float value, int low, int high) {
    if (!(value > static_cast<float>(low))) return low;
    if (!(value < static_cast<float>(high))) return high;
    return std::clamp(static_cast<int>(std::ceil(value)), low, high);
}

// Tint bytes as factors of a picture's channels: a channel times its tint, both 0..255, to 0..1.
void TintScale(float b, float g, float r, float a, float (&scale)[4]) {
    constexpr float kTwoBytes = 1.f / (255.f * 255.f);
    scale[0] = std::clamp(b, 0.f, 255.f) * kTwoBytes;
    scale[1] = std::clamp(g, 0.f, 255.f) * kTwoBytes;
    scale[2] = std::clamp(r, 0.f, 255.f) * kTwoBytes;
    scale[3] = std::clamp(a, 0.f, 255.f) * kTwoBytes;
}

}  // namespace

bool RasterShape::Planar(std::span<const SDL_Vertex> corners) {
    if (corners.size() <= 3) return true;
    const SDL_Vertex& a = corners[0];
    const SDL_Vertex& b = corners[1];
    const SDL_Vertex& c = corners[2];
    const float area = Area2(a.position, b.position, c.position);
    if (std::abs(area) < 1e-6f) return false;
    // Barycentric weights of each further corner in the first triangle give what the
    // plane says there; the corner's own values must agree.
    for (size_t i = 3; i < corners.size(); ++i) {
        const SDL_Vertex& p = corners[i];
        const float wb = Area2(a.position, p.position, c.position) / area;
        const float wc = Area2(a.position, b.position, p.position) / area;
        const float wa = 1.f - wb - wc;
        const auto off = [&](float fa, float fb, float fc, float fp, float tolerance) {
            return std::abs(fa * wa + fb * wb + fc * wc - fp) > tolerance;
        };
        if (off(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x, p.tex_coord.x, 1e-4f) ||
            off(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y, p.tex_coord.y, 1e-4f) ||
            off(a.color.r, b.color.r, c.color.r, p.color.r, 0.5f) ||
            off(a.color.g, b.color.g, c.color.g, p.color.g, 0.5f) ||
            off(a.color.b, b.color.b, c.color.b, p.color.b, 0.5f) ||
            off(a.color.a, b.color.a, c.color.a, p.color.a, 0.5f)) {
            return false;
        }
    }
    return true;
}

bool RasterShape::Set(std::span<const SDL_Vertex> corners, const PixelImage* image, bool opaque,
                      const SDL_Rect& clip) {
    const int n = static_cast<int>(corners.size());
    if (n < 3 || n > kMaxCorners) return false;
    // The three corners that span the most area fix the planes most precisely.
    int second = 1;
    float area = 0.f;
    for (int i = 1; i + 1 < n; ++i) {
        const float a = Area2(corners[0].position, corners[i].position, corners[i + 1].position);
        if (std::abs(a) > std::abs(area)) {
            area = a;
            second = i;
        }
    }
    // No area, or corners that are not numbers at all (a collapsed transform).
    if (!(std::abs(area) >= 1e-6f) || !std::isfinite(area)) return false;
    image_ = image;
    opaque_ = opaque;
    SetPlanes(corners[0], corners[static_cast<size_t>(second)], corners[static_cast<size_t>(second) + 1],
              area);
    // Texture coordinates that are not numbers (or endless) leave nothing to read.
    if (image && !(std::isfinite(u_.at + u_.dx + u_.dy) && std::isfinite(v_.at + v_.dx + v_.dy)))
        return false;
    plainColour_ = std::all_of(corners.begin(), corners.end(), [&](const SDL_Vertex& c) {
        return PackColour(c.color) == PackColour(corners[0].color);
    });
    return SetBounds(corners, clip) && SetEdges(corners);
}

void RasterShape::SetPlanes(const SDL_Vertex& p0, const SDL_Vertex& p1, const SDL_Vertex& p2, float area) {
    const auto plane = [&](float f0, float f1, float f2) {
        const float dx =
            ((f1 - f0) * (p2.position.y - p0.position.y) - (f2 - f0) * (p1.position.y - p0.position.y)) /
            area;
        const float dy =
            ((p1.position.x - p0.position.x) * (f2 - f0) - (p2.position.x - p0.position.x) * (f1 - f0)) /
            area;
        // Pixels are sampled at their centres.
        return Plane{f0 - dx * (p0.position.x - 0.5f) - dy * (p0.position.y - 0.5f), dx, dy};
    };
    if (image_) {
        const float w = static_cast<float>(image_->width), h = static_cast<float>(image_->height);
        // Texel centres sit half a texel in.
        u_ = plane(p0.tex_coord.x * w, p1.tex_coord.x * w, p2.tex_coord.x * w);
        v_ = plane(p0.tex_coord.y * h, p1.tex_coord.y * h, p2.tex_coord.y * h);
        u_.at -= 0.5f;
        v_.at -= 0.5f;
    }
    colour32_ = PackColour(p0.color);
    if (image_) {
        TintScale(p0.color.b, p0.color.g, p0.color.r, opaque_ ? 255.f : p0.color.a, scale_);
    } else {
        for (float& factor : scale_) factor = kByte;  // the colour is the picture
    }
    colour_[0] = plane(p0.color.r, p1.color.r, p2.color.r);
    colour_[1] = plane(p0.color.g, p1.color.g, p2.color.g);
    colour_[2] = plane(p0.color.b, p1.color.b, p2.color.b);
    colour_[3] = plane(p0.color.a, p1.color.a, p2.color.a);
}

bool RasterShape::SetBounds(std::span<const SDL_Vertex> corners, const SDL_Rect& clip) {
    float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
    for (const SDL_Vertex& c : corners) {
        minX = std::min(minX, c.position.x);
        maxX = std::max(maxX, c.position.x);
        minY = std::min(minY, c.position.y);
        maxY = std::max(maxY, c.position.y);
    }
    top_ = CeilWithin(minY - 0.5f, clip.y, clip.y + clip.h);
    bottom_ = CeilWithin(maxY - 0.5f, clip.y, clip.y + clip.h);
    left_ = CeilWithin(minX - 0.5f, clip.x, clip.x + clip.w);
    right_ = CeilWithin(maxX - 0.5f, clip.x, clip.x + clip.w);
    return top_ < bottom_ && left_ < right_;
}

bool RasterShape::SetEdges(std::span<const SDL_Vertex> corners) {
    const size_t n = corners.size();
    SDL_FPoint centre{0.f, 0.f};
    for (const SDL_Vertex& c : corners) {
        centre.x += c.position.x / static_cast<float>(n);
        centre.y += c.position.y / static_cast<float>(n);
    }
    edgeCount_ = 0;
    for (size_t i = 0; i < n; ++i) {
        SDL_FPoint a = corners[i].position;
        SDL_FPoint b = corners[(i + 1) % n].position;
        if (a.y == b.y) continue;  // a flat edge only ends rows, which the row range does
        const float towardCentre = (b.x - a.x) * (centre.y - a.y) - (b.y - a.y) * (centre.x - a.x);
        const bool leftSide = -(b.y - a.y) * towardCentre > 0.f;
        // Measured from the edge's upper end, so two shapes sharing it find the same x.
        if (b.y < a.y) std::swap(a, b);
        edges_[edgeCount_++] = {a.x, a.y, (b.x - a.x) / (b.y - a.y), leftSide};
    }
    return edgeCount_ > 0;
}

bool RasterShape::Span(float centreY, int& from, int& to) const {
    float low = -std::numeric_limits<float>::max(), high = std::numeric_limits<float>::max();
    for (int i = 0; i < edgeCount_; ++i) {
        const Edge& e = edges_[i];
        const float x = e.x + (centreY - e.y) * e.slope;
        if (e.leftSide) {
            low = std::max(low, x);
        } else {
            high = std::min(high, x);
        }
    }
    from = CeilWithin(low - 0.5f, left_, right_);
    to = CeilWithin(high - 0.5f, left_, right_);
    return from < to;
}

void RasterShape::FillRow(int y, CoverPixel* row, uint64_t* full) const {
    int from = 0, to = 0;
    if (!Span(static_cast<float>(y) + 0.5f, from, to)) return;
    if (image_) {
        FillTextured(y, from, to, row, full);
    } else {
        FillPlain(y, from, to, row, full);
    }
}

template <bool kInside>
inline bool RasterShape::Sample(int64_t tx, int64_t ty, Lanes& texel) const {
    const int64_t w = image_->width, h = image_->height;
    int64_t xa = tx >> 16, ya = ty >> 16, xb = xa + 1, yb = ya + 1;
    if constexpr (!kInside) {
        xa = std::clamp<int64_t>(xa, 0, w - 1);
        xb = std::clamp<int64_t>(xb, 0, w - 1);
        ya = std::clamp<int64_t>(ya, 0, h - 1);
        yb = std::clamp<int64_t>(yb, 0, h - 1);
    }
    const uint32_t* upper = image_->pixels.data() + static_cast<size_t>(ya) * static_cast<size_t>(w);
    const uint32_t* lower = image_->pixels.data() + static_cast<size_t>(yb) * static_cast<size_t>(w);
    const uint32_t full = ForcedAlpha();
    const uint32_t a = upper[xa] | full, b = upper[xb] | full, c = lower[xa] | full, d = lower[xb] | full;
    // Four transparent texels filter to transparent: nothing to weigh.
    if (((a | b | c | d) >> 24) == 0) return false;
    constexpr float kFraction = 1.f / 65536.f;
    const float fx = static_cast<float>(tx & 0xFFFF) * kFraction,
                fy = static_cast<float>(ty & 0xFFFF) * kFraction;
    using lanes::FromBytes, lanes::Lerp;
    texel = Lerp(Lerp(FromBytes(a), FromBytes(b), fx), Lerp(FromBytes(c), FromBytes(d), fx), fy);
    return true;
}

bool RasterShape::Inside(int64_t tx, int64_t ty) const {
    const int64_t x0 = tx >> 16, y0 = ty >> 16;
    return x0 >= 0 && y0 >= 0 && x0 + 1 < image_->width && y0 + 1 < image_->height;
}

inline void RasterShape::Lay(Lanes colour, int x, float y, CoverPixel* row, uint64_t* full) const {
    float varying[4];
    if (!plainColour_) ScaleAt(static_cast<float>(x), y, varying);
    if (row[x].LayUnder(colour, plainColour_ ? scale_ : varying)) full[x >> 6] |= uint64_t{1} << (x & 63);
}

void RasterShape::FillTextured(int y, int from, int to, CoverPixel* row, uint64_t* full) const {
    const float centreY = static_cast<float>(y);
    // Texels in 16.16 fixed point; far beyond any picture they are all clamped alike.
    const auto fixed = [](float value) {
        return static_cast<int64_t>(std::llrint(std::clamp(value, -1e7f, 1e7f) * 65536.f));
    };
    const int64_t u0 = fixed(u_.At(static_cast<float>(from), centreY)), du = fixed(u_.dx);
    const int64_t v0 = fixed(v_.At(static_cast<float>(from), centreY)), dv = fixed(v_.dx);
    // Texture coordinates change linearly along the row, so both ends inside means all are.
    const int64_t steps = to - 1 - from;
    if (Inside(u0, v0) && Inside(u0 + du * steps, v0 + dv * steps)) {
        FillTexels<true>(y, from, to, u0, du, v0, dv, row, full);
    } else {
        FillTexels<false>(y, from, to, u0, du, v0, dv, row, full);
    }
}

template <bool kInside>
void RasterShape::FillTexels(int y, int from, int to, int64_t u0, int64_t du, int64_t v0, int64_t dv,
                             CoverPixel* row, uint64_t* full) const {
    const float centreY = static_cast<float>(y);
    ForEachOpen(from, to, full, [&](int x) {
        const int64_t step = x - from;
        Lanes texel;
        if (Sample<kInside>(u0 + du * step, v0 + dv * step, texel)) Lay(texel, x, centreY, row, full);
    });
}

void RasterShape::ScaleAt(float x, float y, float (&scale)[4]) const {
    // A plain shape whose colour varies is a white picture tinted.
    TintScale(colour_[2].At(x, y), colour_[1].At(x, y), colour_[0].At(x, y),
              opaque_ ? 255.f : colour_[3].At(x, y), scale);
}

void RasterShape::FillPlain(int y, int from, int to, CoverPixel* row, uint64_t* full) const {
    const float centreY = static_cast<float>(y);
    const Lanes colour = lanes::FromBytes((plainColour_ ? colour32_ : 0xFFFFFFFFu) | ForcedAlpha());
    ForEachOpen(from, to, full, [&](int x) { Lay(colour, x, centreY, row, full); });
}

}  // namespace engine
