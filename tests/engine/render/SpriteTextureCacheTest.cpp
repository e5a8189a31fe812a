// Sprite pictures: rasterised at quarter-octave steps of the size drawn, packed into shared
// atlas pages, started afresh when the pages are full, and dropped when unused.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/render/SpriteTextureCache.h"

namespace {

using engine::SpriteTextureCache;
using engine::TextureRegion;
using engine::Vector2;
using rendertest::Rgb;

// Fetches sprites of known colours from a SpriteTextureCache and reads pixels back to tell whether
// each region holds the right picture. SetUp writes 24 one-colour sprites, S0 to S23, and Shows
// stretches a region over a small surface and samples its middle. The counts of rasterisations,
// pages and entries then tell whether a picture was reused, made again or dropped. Each index gets
// its own colour, for example 23 gives 20, 235, 83, so a mix-up of pictures shows.
Rgb ColourOf(int i) { return {(i * 12) % 256, 255 - (i * 12) % 256, (i * 37) % 256}; }

std::string Name(int i) {
    std::string name = "S";
    name += std::to_string(i);
    return name;
}

std::string Hex(Rgb c) {
    // Room for "#", six hex digits and the closing zero. It relies on each channel being 0 to 255,
    // which the remainders in ColourOf ensure.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// A software SDL renderer drawing into a plain surface: no video device at all.
class SpriteAtlas : public rendertest::OffscreenFixture {
protected:
    void SetUp() override {
        for (int i = 0; i < 24; ++i) WriteSprite(Name(i), rendertest::SolidSvg(100, Hex(ColourOf(i))));
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr);
    }
    void TearDown() override {
        // A failed assertion in SetUp still leads here, hence the null checks. The renderer draws
        // into the surface, so it goes first. Each cache is local to its test body and is gone
        // before either.
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    // The colour a region shows when copied onto the whole surface.
    Rgb Shows(const TextureRegion& region) const {
        // Clears to opaque black first, so that nothing of the region shown before can pass for
        // this one.
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        SDL_RenderCopy(sdl_, region.texture, &region.rect, nullptr);
        // SDL may hold drawing commands back in a batch; the pixels are read straight from the
        // surface below, so they must be carried out now.
        SDL_RenderFlush(sdl_);
        // The pitch counts bytes, so the step to row 32 is made on a byte pointer before the row
        // is read as 32-bit pixels. Row 32, column 32 is the middle, well away from filtered
        // edges.
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + 32 * surface_->pitch;
        const uint32_t p = reinterpret_cast<const uint32_t*>(row)[32];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                static_cast<int>(p & 0xFF)};
    }

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
};

TEST_F(SpriteAtlas, PicturesShareAPageAndEachShowsItsOwnSprite) {
    SpriteTextureCache cache(*sdl_);
    std::vector<TextureRegion> regions;
    // All six are fetched before the first is looked at, so a picture packed over an earlier one
    // would be noticed.
    for (int i = 0; i < 6; ++i) regions.push_back(cache.Get(Name(i), {60.f, 60.f}));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(regions[i]);
        EXPECT_EQ(regions[i].texture, regions[0].texture) << "one atlas page";
        EXPECT_TRUE(Shows(regions[i]).Near(ColourOf(i), 2)) << Shows(regions[i]);
    }
    EXPECT_EQ(cache.rasterisations(), 6);
    EXPECT_EQ(cache.pageCount(), 1);
}

TEST_F(SpriteAtlas, SizesRoundUpToQuarterOctaveSteps) {
    SpriteTextureCache cache(*sdl_);
    struct Case {
        float wanted;
        int rasterisations;  // in all, after asking for this size
    };
    // Steps of this 100-pixel sprite: ... 35.4, 42, 50, 59.5, 70.7, 84.1, 100 ...
    const Case cases[] = {{60.f, 1}, {62.f, 1}, {70.f, 1}, {59.f, 2}, {72.f, 3}, {60.f, 3}, {30.f, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        const TextureRegion region = cache.Get("S1", {c.wanted, c.wanted});
        EXPECT_GE(region.rect.w, static_cast<int>(c.wanted));
        // A quarter octave is a factor of about 1.189; the extra pixel allows for rounding up to
        // whole pixels.
        EXPECT_LE(region.rect.w, static_cast<int>(c.wanted * 1.19f) + 1) << "at most a quarter octave more";
        EXPECT_EQ(cache.rasterisations(), c.rasterisations);
    }
}

TEST_F(SpriteAtlas, FullPagesStartAfreshAndPicturesComeBackWhenAskedFor) {
    SpriteTextureCache cache(*sdl_, 256);  // four 100-pixel pictures a page, four pages
    // The pages hold 4 x 4 = 16 pictures, so 24 can't all stay. Each region is checked right after
    // its Get, because a later one may empty the page it lies on.
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        const TextureRegion region = cache.Get(Name(i), {100.f, 100.f});
        ASSERT_TRUE(region);
        EXPECT_TRUE(Shows(region).Near(ColourOf(i), 2)) << Shows(region);
    }
    EXPECT_LE(cache.pageCount(), 4);
    const int before = cache.rasterisations();
    const TextureRegion first = cache.Get("S0", {100.f, 100.f});
    EXPECT_GT(cache.rasterisations(), before) << "the first picture was dropped with the full pages";
    EXPECT_TRUE(Shows(first).Near(ColourOf(0), 2)) << Shows(first);
    EXPECT_TRUE(Shows(cache.Get("S23", {100.f, 100.f})).Near(ColourOf(23), 2))
        << "recent pictures stay valid";
}

TEST_F(SpriteAtlas, PicturesUnusedForTenSecondsAreDroppedAndTheirPageReused) {
    SpriteTextureCache cache(*sdl_, 256);
    cache.Get("S0", {100.f, 100.f});
    cache.Get("S1", {100.f, 100.f});
    // S1 is asked for every second frame and must survive; S0 is never asked for again and must be
    // gone by the end.
    for (int frame = 0; frame < 700; ++frame) {
        if (frame % 2 == 0) cache.Get("S1", {100.f, 100.f});  // kept in use
        cache.EndFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
    for (int frame = 0; frame < 700; ++frame) cache.EndFrame();
    EXPECT_EQ(cache.size(), 0u);
    // Four pictures fill exactly one page of this size, so a second page would mean that the
    // emptied one was not used again.
    for (int i = 2; i < 6; ++i) cache.Get(Name(i), {100.f, 100.f});
    EXPECT_EQ(cache.pageCount(), 1) << "the emptied page took the new pictures";
}

TEST_F(SpriteAtlas, MissingSpritesGiveNoPicture) {
    SpriteTextureCache cache(*sdl_);
    EXPECT_FALSE(cache.Get("Nowhere", {10.f, 10.f}));
    // A name without a sprite must not count as a rasterisation.
    EXPECT_EQ(cache.rasterisations(), 0);
}

}  // namespace
