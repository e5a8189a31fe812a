#include "engine/render/TextOutline.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/AlphaMask.h"

namespace engine {

namespace {

// The eight directions of the rim: the four sides and the four diagonals.
constexpr float kDiagonal = 0.7071f;
constexpr float kDirections[8][2] = {{1.f, 0.f},
                                     {-1.f, 0.f},
                                     {0.f, 1.f},
                                     {0.f, -1.f},
                                     {kDiagonal, kDiagonal},
                                     {-kDiagonal, kDiagonal},
                                     {kDiagonal, -kDiagonal},
                                     {-kDiagonal, -kDiagonal}};

// Smooth (bilinear) reading of the line's coverage (0..1) at a point given in pixels, (0.5,
// 0.5) being the centre of the first pixel; nothing outside the picture.
float Read(const AlphaMask& line, float x, float y) {
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const auto at = [&](int px, int py) { return static_cast<float>(line.At(px, py)) / 255.f; };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

}  // namespace

SDL_Surface* TextOutline::Build(SDL_Surface& line, float offset, int& margin) {
    AlphaMask coverage;
    if (offset <= 0.f || !coverage.Read(line)) return nullptr;
    const int width = coverage.width(), height = coverage.height();
    margin = static_cast<int>(std::ceil(offset)) + 1;
    SDL_Surface* rim = SDL_CreateRGBSurfaceWithFormat(0, width + 2 * margin, height + 2 * margin, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (!rim) return nullptr;
    for (int y = 0; y < rim->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(rim->pixels) +
                                              static_cast<ptrdiff_t>(y) * rim->pitch);
        for (int x = 0; x < rim->w; ++x) {
            // The line's own pixel centre under this one, then each shifted copy over it: a
            // copy moved by d shows here what the line has at this point minus d.
            const float cx = static_cast<float>(x - margin) + 0.5f,
                        cy = static_cast<float>(y - margin) + 0.5f;
            float clear = 1.f;  // how much of what lies below still shows through
            for (const auto& d : kDirections) {
                // Picture rows run down, the rim's directions up.
                clear *= 1.f - Read(coverage, cx - d[0] * offset, cy + d[1] * offset);
            }
            const auto alpha = static_cast<Uint32>(std::lround(std::clamp(1.f - clear, 0.f, 1.f) * 255.f));
            row[x] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    return rim;
}

}  // namespace engine
