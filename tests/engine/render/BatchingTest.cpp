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
