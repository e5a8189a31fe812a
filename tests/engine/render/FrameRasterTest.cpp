// A frame the engine fills itself: shapes are laid under each other from the nearest, and
// the result must be the picture that blending them back to front gives; edges shared by
// two triangles are filled once; pictures are read with bilinear filtering, clamped at
// their edges; clipping, a fill in the middle of a frame and the number of threads change
// nothing.
#include <gtest/gtest.h>

#include <SDL2/SDL_render.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/render/FrameRaster.h"
#include "engine/render/TexturePixels.h"

namespace {

using engine::FrameRaster;
using engine::PixelImage;

// A colour in doubles, for the reference blend.
struct Shade {
    double r = 0, g = 0, b = 0;
};

int Channel(uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFFu); }

SDL_Vertex Corner(float x, float y, SDL_Color colour, float u = 0.f, float v = 0.f) {
    return SDL_Vertex{{x, y}, colour, {u, v}};
}

// A quad as the batch sends it: four corners, two triangles 0 1 2 and 0 2 3.
void AddQuad(FrameRaster& raster, const std::vector<SDL_Vertex>& corners, const PixelImage* image = nullptr,
             const SDL_Rect* clip = nullptr) {
    const int indices[] = {0, 1, 2, 0, 2, 3};
    raster.Add(image, false, corners, indices, clip);
}

std::vector<SDL_Vertex> Rect(float x0, float y0, float x1, float y1, SDL_Color colour) {
    return {Corner(x0, y1, colour, 0, 1), Corner(x1, y1, colour, 1, 1), Corner(x1, y0, colour, 1, 0),
            Corner(x0, y0, colour, 0, 0)};
}

uint32_t At(const FrameRaster& raster, int x, int y) {
    return raster
        .pixels()[static_cast<size_t>(y) * static_cast<size_t>(raster.width()) + static_cast<size_t>(x)];
}

TEST(FrameRaster, EdgesSharedByTwoTrianglesAreFilledOnce) {
    // Half-transparent white over black: a pixel filled twice would be brighter.
    struct Case {
        const char* name;
        std::vector<SDL_FPoint> corners;
        int pixels;  // how many pixel centres lie inside; -1: about its area (turned)
    };
    const Case cases[] = {
        {"on whole pixels", {{10, 20}, {30, 20}, {30, 10}, {10, 10}}, 200},
        {"on pixel centres", {{10.5f, 20.5f}, {30.5f, 20.5f}, {30.5f, 10.5f}, {10.5f, 10.5f}}, 200},
        {"a square whose diagonal runs through centres",
         {{4.5f, 36.5f}, {36.5f, 36.5f}, {36.5f, 4.5f}, {4.5f, 4.5f}},
         1024},
        {"turned", {{20, 2}, {38, 20}, {20, 38}, {2, 20}}, -1},
        {"turned and off whole pixels", {{20.3f, 2.7f}, {37.1f, 20.2f}, {19.6f, 37.4f}, {2.9f, 19.8f}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameRaster raster(1);
        raster.Begin(40, 40, 0x000000);
        const SDL_Color half{255, 255, 255, 128};
        std::vector<SDL_Vertex> corners;
        for (const SDL_FPoint& p : c.corners) corners.push_back(Corner(p.x, p.y, half));
        AddQuad(raster, corners);
        // The same quad's triangles one by one, each a shape of its own, two frames along.
        FrameRaster halves(1);
        halves.Begin(40, 40, 0x000000);
        const int first[] = {0, 1, 2}, second[] = {0, 2, 3};
        halves.Add(nullptr, false, corners, first, nullptr);
        halves.Add(nullptr, false, corners, second, nullptr);
        for (FrameRaster* frame : {&raster, &halves}) {
            frame->Fill();
            int filled = 0;
            for (uint32_t p : frame->pixels()) {
                if ((p & 0xFFFFFF) == 0) continue;
                ++filled;
                ASSERT_EQ(Channel(p, 16), 128) << std::hex << p;
            }
            if (c.pixels >= 0) {
                EXPECT_EQ(filled, c.pixels);
            } else {
                double area = 0;
                for (size_t i = 0; i < c.corners.size(); ++i) {
                    const SDL_FPoint& p = c.corners[i];
                    const SDL_FPoint& q = c.corners[(i + 1) % c.corners.size()];
                    area += (p.x * q.y - q.x * p.y) / 2.0;
                }
                EXPECT_NEAR(filled, std::abs(area), std::abs(area) * 0.05);
            }
        }
    }
}

// Reference: every rectangle blended over the one before it, in doubles.
TEST(FrameRaster, LayersLaidFromTheNearestMatchBlendingFromTheFarthest) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(0, 60), byte(0, 255), alpha(30, 255);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int size = 64;
        const Shade background{20, 40, 60};
        std::vector<Shade> expected(static_cast<size_t>(size * size), background);
        FrameRaster raster(2);
        raster.Begin(size, size, 0x14283C);
        for (int i = 0; i < 40; ++i) {
            int x0 = coordinate(random), x1 = coordinate(random), y0 = coordinate(random),
                y1 = coordinate(random);
            if (x0 > x1) std::swap(x0, x1);
            if (y0 > y1) std::swap(y0, y1);
            if (x0 == x1 || y0 == y1) continue;
            // Every fourth rectangle opaque: it hides what lies under it.
            const SDL_Color colour{static_cast<Uint8>(byte(random)), static_cast<Uint8>(byte(random)),
                                   static_cast<Uint8>(byte(random)),
                                   static_cast<Uint8>(i % 4 == 0 ? 255 : alpha(random))};
            AddQuad(raster, Rect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                                 static_cast<float>(y1), colour));
            const double a = colour.a / 255.0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    Shade& p = expected[static_cast<size_t>(y) * size + static_cast<size_t>(x)];
                    p = {colour.r * a + p.r * (1 - a), colour.g * a + p.g * (1 - a),
                         colour.b * a + p.b * (1 - a)};
                }
            }
        }
        raster.Fill();
        for (int i = 0; i < size * size; ++i) {
            const uint32_t got = raster.pixels()[static_cast<size_t>(i)];
            const Shade& want = expected[static_cast<size_t>(i)];
            ASSERT_NEAR(Channel(got, 16), want.r, 1.5) << "pixel " << i % size << ", " << i / size;
            ASSERT_NEAR(Channel(got, 8), want.g, 1.5) << "pixel " << i % size << ", " << i / size;
            ASSERT_NEAR(Channel(got, 0), want.b, 1.5) << "pixel " << i % size << ", " << i / size;
        }
    }
}

TEST(FrameRaster, PicturesAreFilteredSmoothlyAndClampedAtTheirEdges) {
    // Two texels, black and white, stretched over eight pixels: pixel centres fall at texel
    // coordinates -0.375, -0.125, 0.125 ... 1.375; those beyond a texel centre at either
    // end take that texel's colour.
    PixelImage image{2, 1, {0xFF000000u, 0xFFFFFFFFu}};
    const int expected[] = {0, 0, 32, 96, 159, 223, 255, 255};
    struct Case {
        const char* name;
        SDL_Color tint;
        double scale;  // of the expected grey, per channel red
    };
    for (const Case& c :
         {Case{"plain", {255, 255, 255, 255}, 1.0}, Case{"tinted", {128, 255, 255, 255}, 128 / 255.0}}) {
        SCOPED_TRACE(c.name);
        FrameRaster raster(1);
        raster.Begin(8, 1, 0x000000);
        AddQuad(raster, Rect(0, 0, 8, 1, c.tint), &image);
        raster.Fill();
        for (int x = 0; x < 8; ++x) {
            EXPECT_NEAR(Channel(At(raster, x, 0), 8), expected[x], 1) << "pixel " << x;
            EXPECT_NEAR(Channel(At(raster, x, 0), 16), expected[x] * c.scale, 1) << "pixel " << x;
        }
    }
}

TEST(FrameRaster, AnOpaqueDrawIgnoresAlphaAndTransparentTexelsLeaveNoTrace) {
    PixelImage image{2, 2, {0x00FF0000u, 0x00FF0000u, 0x00FF0000u, 0x00FF0000u}};
    FrameRaster raster(1);
    raster.Begin(8, 8, 0x0000FF);
    AddQuad(raster, Rect(0, 0, 4, 8, {255, 255, 255, 255}), &image);
    const int indices[] = {0, 1, 2, 0, 2, 3};
    raster.Add(&image, true, Rect(4, 0, 8, 8, {255, 255, 255, 255}), indices, nullptr);
    raster.Fill();
    EXPECT_EQ(At(raster, 1, 4), 0xFF0000FFu);
    EXPECT_EQ(At(raster, 6, 4), 0xFFFF0000u);
}

TEST(FrameRaster, ShapesFarOffTheFrameOrWithoutNumbersAreSafe) {
    // A collapsed transform gives corners that are not numbers; a huge zoom, corners far
    // beyond any int; the frame keeps what can be drawn and nothing else. Each quad is drawn
    // plain (white) and with a green picture.
    const float nan = std::nanf("");
    const SDL_Color white{255, 255, 255, 255};
    constexpr uint32_t kBlack = 0xFF000000u, kWhite = 0xFFFFFFFFu, kGreen = 0xFF00FF00u;
    struct Case {
        const char* name;
        std::vector<SDL_Vertex> corners;
        uint32_t plain, textured;  // the pixel at (10, 10) afterwards
    };
    PixelImage image{2, 2, {kGreen, kGreen, kGreen, kGreen}};
    const Case cases[] = {
        {"corners that are not numbers", Rect(nan, 0, 20, nan, white), kBlack, kBlack},
        {"corners at infinity", Rect(-INFINITY, -INFINITY, INFINITY, INFINITY, white), kBlack, kBlack},
        {"a quad far larger than the frame", Rect(-3e12f, -3e12f, 3e12f, 3e12f, white), kWhite, kGreen},
        {"a quad far off the frame", Rect(1e20f, 1e20f, 2e20f, 2e20f, white), kBlack, kBlack},
        // Plain shapes have no texture coordinates to read.
        {"texture coordinates not numbers",
         {Corner(0, 20, white, nan, 1), Corner(20, 20, white, 1, 1), Corner(20, 0, white, 1, nan),
          Corner(0, 0, white, 0, 0)},
         kWhite,
         kBlack},
        {"texture coordinates far beyond the picture, clamped to its edge",
         {Corner(0, 20, white, -1e30f, 1e30f), Corner(20, 20, white, 1e30f, 1e30f),
          Corner(20, 0, white, 1e30f, -1e30f), Corner(0, 0, white, -1e30f, -1e30f)},
         kWhite,
         kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool textured : {false, true}) {
            FrameRaster raster(1);
            raster.Begin(20, 20, 0x000000);
            AddQuad(raster, c.corners, textured ? &image : nullptr);
            raster.Fill();
            EXPECT_EQ(At(raster, 10, 10), textured ? c.textured : c.plain) << std::hex << At(raster, 10, 10);
        }
    }
}

// Frames that must come out alike: clipped against a smaller quad, filled in two goes,
// filled by several threads.
TEST(FrameRaster, ClipsSplitFillsAndThreadsDrawTheSameFrame) {
    const auto busy = [](FrameRaster& raster, bool fillHalfway, const SDL_Rect* clip) {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> place(-10.f, 100.f), turn(0.f, 6.28f);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int i = 0; i < 200; ++i) {
            const float cx = place(random), cy = place(random), angle = turn(random), r = 12.f;
            const SDL_Color colour{static_cast<Uint8>(byte(random)), static_cast<Uint8>(byte(random)),
                                   static_cast<Uint8>(byte(random)), static_cast<Uint8>(byte(random) | 64)};
            std::vector<SDL_Vertex> corners;
            for (int k = 0; k < 4; ++k) {
                const float a = angle + 1.5708f * static_cast<float>(k);
                corners.push_back(Corner(cx + r * std::cos(a), cy + r * std::sin(a), colour));
            }
            AddQuad(raster, corners, nullptr, clip);
            if (fillHalfway && i == 100) raster.Fill();
        }
        raster.Fill();
    };
    FrameRaster reference(1);
    reference.Begin(90, 90, 0x102030);
    busy(reference, false, nullptr);
    struct Case {
        const char* name;
        int threads;
        bool fillHalfway;
        int tolerance;
    };
    for (const Case& c : {Case{"three threads", 3, false, 0}, Case{"filled halfway", 1, true, 2}}) {
        SCOPED_TRACE(c.name);
        FrameRaster raster(c.threads);
        raster.Begin(90, 90, 0x102030);
        busy(raster, c.fillHalfway, nullptr);
        for (size_t i = 0; i < raster.pixels().size(); ++i) {
            for (int shift : {0, 8, 16}) {
                ASSERT_NEAR(Channel(raster.pixels()[i], shift), Channel(reference.pixels()[i], shift),
                            c.tolerance)
                    << "pixel " << i % 90 << ", " << i / 90;
            }
        }
    }
    // Clipped to a rectangle: the same inside it, the background outside.
    const SDL_Rect clip{20, 30, 40, 25};
    FrameRaster clipped(2);
    clipped.Begin(90, 90, 0x102030);
    busy(clipped, false, &clip);
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 90; ++x) {
            const bool inside = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            ASSERT_EQ(At(clipped, x, y), inside ? At(reference, x, y) : 0xFF102030u) << x << ", " << y;
        }
    }
}

}  // namespace
