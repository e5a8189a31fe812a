// Pictures gathered into batches of triangles draw the same frame as pictures drawn one by
// one, in the same order; sprites off the screen are skipped, never one that shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Batching;
using engine::Color;
using engine::Vector2;
using engine::Vector3;
using rendertest::Rgb;

// A 200 x 100 frame seeing 10 units of height: 10 pixels per world unit, the origin at (100, 50).
class Batched : public rendertest::OffscreenFixture {
protected:
    Batched() {
        // 20 pixels wide: at 2 x 2 units they are drawn pixel for pixel, so smoothing cannot
        // tell one way of drawing from the other.
        WriteSprite("Plain", rendertest::SolidSvg(20, "#ff0000"));
        WriteSprite("Halves", rendertest::HalvesSvg(20, "#ffff00", "#0000ff"));
        // Lopsided shapes in a transparent frame: drawn batched, only the shapes' box is
        // filled. The same with four faint dots in the corners is filled whole.
        const std::string shapes =
            "<rect x='2' y='3' width='12' height='8' fill='#0000ff'/>"
            "<rect x='12' y='9' width='4' height='6' fill='#ff0000' fill-opacity='0.6'/>";
        const std::string dots =
            "<g fill='#000000' fill-opacity='0.005'><rect x='0' y='0' width='1' height='1'/>"
            "<rect x='19' y='0' width='1' height='1'/><rect x='0' y='19' width='1' height='1'/>"
            "<rect x='19' y='19' width='1' height='1'/></g>";
        WriteSprite("Framed",
                    "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>" + shapes + "</svg>");
        WriteSprite("FramedWhole", "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>" +
                                       shapes + dots + "</svg>");
    }

    engine::SpriteRenderer& AddSprite(const std::string& name, Vector3 position,
                                      engine::Transform* parent = nullptr) {
        auto& object = scene().CreateGameObject(name);
        if (parent) object.transform().SetParent(parent, false);
        object.transform().SetLocalPosition(position);
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = name;
        sprite.size = {2.f, 2.f};
        return sprite;
    }

    // A row of sprites taking turns: two pictures that share an atlas page and a missing one
    // (plain magenta, no texture at all), each over part of the one before it (drawn later,
    // as it stands lower), some mirrored, tinted and faded. Turned inside a
    // stretched parent they are sheared, which a frame drawn one by one draws as triangles
    // too: the two frames can be compared pixel for pixel.
    void BuildInterleavedRow() {
        auto& stretch = scene().CreateGameObject("Stretch").transform();
        stretch.SetLocalScale({1.5f, 1.f, 1.f});
        for (int i = 0; i < 9; ++i) {
            const float x = (-8.f + static_cast<float>(i)) / 1.5f;
            const char* names[] = {"Plain", "Halves", "Missing"};
            auto& sprite = AddSprite(names[i % 3], {x, 1.f - 0.5f * static_cast<float>(i), 0.f}, &stretch);
            sprite.transform().SetLocalEulerAngles({0.f, 0.f, 20.f + 15.f * static_cast<float>(i)});
            sprite.flipX = i % 3 == 1;
            if (i == 6) sprite.color = Color(1.f, 1.f, 1.f, 0.5f);
            if (i == 7) sprite.color = Color(0.5f, 1.f, 1.f, 1.f);
        }
    }

    std::vector<uint32_t> Frame(Batching batching) {
        OpenOffscreen(200, 100, batching);
        Capture();
        return pixels();
    }
};

// The first pixel where two frames differ by more than tolerance in a channel, or -1.
int FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int tolerance) {
    if (a.size() != b.size()) return 0;
    for (size_t i = 0; i < a.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int ca = static_cast<int>((a[i] >> shift) & 0xFF),
                      cb = static_cast<int>((b[i] >> shift) & 0xFF);
            if (std::abs(ca - cb) > tolerance) return static_cast<int>(i);
        }
    }
    return -1;
}

TEST_F(Batched, InterleavedTexturesDrawTheSameFrameAsOneByOne) {
    AddCamera(5.f, Color::FromBytes(0, 128, 0));
    BuildInterleavedRow();
    const std::vector<uint32_t> oneByOne = Frame(Batching::Off);
    const std::vector<uint32_t> batched = Frame(Batching::On);
    const int at = FirstDifference(oneByOne, batched, 0);
    EXPECT_EQ(at, -1) << "first at (" << at % 200 << ", " << at / 200 << ")";
    // The row is there, every picture of it.
    const auto near = [](Rgb colour) { return [colour](Rgb c) { return c.Near(colour, 2); }; };
    EXPECT_GT(Count(0, 0, 200, 100, near({255, 0, 0})), 400);
    EXPECT_GT(Count(0, 0, 200, 100, near({255, 255, 0})), 100);
    EXPECT_GT(Count(0, 0, 200, 100, near({0, 0, 255})), 100);
    EXPECT_GT(Count(0, 0, 200, 100, near({255, 0, 255})), 100);
}

// Where a colour lies within a square of the frame: how many pixels, and their centre.
struct Patch {
    int count = 0;
    float x = 0.f, y = 0.f;
};
template <class Test>
Patch PatchOf(const std::vector<uint32_t>& frame, int width, int cx, int cy, int half, Test test) {
    Patch patch;
    for (int y = cy - half; y <= cy + half; ++y) {
        for (int x = cx - half; x <= cx + half; ++x) {
            const uint32_t p =
                frame[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            if (!test(Rgb{static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                          static_cast<int>(p & 0xFF)})) {
                continue;
            }
            ++patch.count;
            patch.x += static_cast<float>(x);
            patch.y += static_cast<float>(y);
        }
    }
    if (patch.count > 0) {
        patch.x /= static_cast<float>(patch.count);
        patch.y /= static_cast<float>(patch.count);
    }
    return patch;
}

TEST_F(Batched, APictureInATransparentFrameIsFilledOnlyWhereItShows) {
    // The same lopsided pictures twice: once trimmed to the shapes' box, once filled whole
    // (faint corner dots keep its box the whole picture). Upright, mirrored each way, and
    // turned in a stretched parent. SDL's software renderer samples the nearest picture
    // pixel, and the two quads' corners are computed differently, so a pixel on a picture
    // pixel's edge may take its neighbour's colour: each shape must show as much and in the
    // same place, to a fraction of a pixel.
    struct Cell {
        Vector3 position;
        float turn;
        bool flipX, flipY;
        int cx, cy, half;  // its square of the frame, pixels
    };
    std::vector<Cell> cells;
    for (int i = 0; i < 4; ++i) {
        cells.push_back(
            {{-7.f + 2.5f * static_cast<float>(i), 2.5f, 0.f}, 0.f, i % 2 == 1, i >= 2, 30 + 25 * i, 25, 12});
        cells.push_back({{(-6.3f + 3.6f * static_cast<float>(i)) / 1.5f, -2.f, 0.f},
                         25.f + 40.f * static_cast<float>(i),
                         i % 2 == 0,
                         i == 3,
                         37 + 36 * i,
                         70,
                         17});
    }
    const auto frameOf = [&](const std::string& picture) {
        auto& stretch = scene().CreateGameObject("Stretch").transform();
        stretch.SetLocalScale({1.5f, 1.f, 1.f});
        std::vector<engine::SpriteRenderer*> made;
        for (const Cell& cell : cells) {
            auto& sprite = AddSprite(picture, cell.position, cell.turn != 0.f ? &stretch : nullptr);
            sprite.transform().SetLocalEulerAngles({0.f, 0.f, cell.turn});
            sprite.flipX = cell.flipX;
            sprite.flipY = cell.flipY;
            made.push_back(&sprite);
        }
        std::vector<uint32_t> frame = Frame(Batching::On);
        for (engine::SpriteRenderer* sprite : made) sprite->SetEnabled(false);
        return frame;
    };
    AddCamera(5.f, Color::FromBytes(0, 128, 0));
    const std::vector<uint32_t> trimmed = frameOf("Framed");
    const std::vector<uint32_t> whole = frameOf("FramedWhole");
    const auto blue = [](Rgb c) { return c.b > 150 && c.r < 100; };
    const auto red = [](Rgb c) { return c.r > 100; };
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        const Cell& c = cells[i];
        for (const auto& [a, b] : {std::pair(PatchOf(trimmed, 200, c.cx, c.cy, c.half, blue),
                                             PatchOf(whole, 200, c.cx, c.cy, c.half, blue)),
                                   std::pair(PatchOf(trimmed, 200, c.cx, c.cy, c.half, red),
                                             PatchOf(whole, 200, c.cx, c.cy, c.half, red))}) {
            ASSERT_GT(b.count, 10);
            EXPECT_NEAR(a.count, b.count, b.count / 5 + 2);
            EXPECT_NEAR(a.x, b.x, 0.5f);
            EXPECT_NEAR(a.y, b.y, 0.5f);
        }
    }
}

TEST_F(Batched, SpritesAcrossTheScreensEdgesStillShow) {
    struct Case {
        const char* name;
        Vector3 position;
        float zRotation;
        std::pair<int, int> shows;  // a pixel the sprite covers
    };
    const Case cases[] = {
        {"over the left edge", {-10.9f, 0.f, 0.f}, 0.f, {0, 50}},
        {"over the right edge", {10.9f, 0.f, 0.f}, 0.f, {199, 50}},
        {"over the top", {0.f, 5.9f, 0.f}, 0.f, {100, 0}},
        {"over the bottom", {0.f, -5.9f, 0.f}, 0.f, {100, 99}},
        // Its box's corner only reaches in when turned by 45 degrees.
        {"a turned corner", {-11.f, 0.f, 0.f}, 45.f, {2, 50}},
    };
    AddCamera(5.f, Color::FromBytes(0, 128, 0));
    auto& sprite = AddSprite("Plain", {0.f, 0.f, 0.f});
    auto& away = AddSprite("Halves", {40.f, 0.f, 0.f});  // wholly off the screen
    OpenOffscreen(200, 100, Batching::On);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite.transform().SetPosition(c.position);
        sprite.transform().SetLocalEulerAngles({0.f, 0.f, c.zRotation});
        Capture();
        EXPECT_TRUE(At(c.shows.first, c.shows.second).Near(rendertest::kRed))
            << At(c.shows.first, c.shows.second);
    }
    EXPECT_TRUE(away.isActiveAndEnabled());
}

}  // namespace
