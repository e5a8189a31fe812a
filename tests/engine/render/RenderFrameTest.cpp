// Frames drawn offscreen and read back: sprites, mirroring, placeholders, world text, the UI
// over the world, and the PNG written for a screenshot.
#include <gtest/gtest.h>

#include <fstream>

#include "OffscreenFixture.h"
#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using rendertest::Rgb;

using rendertest::kGreen;
using rendertest::kRed;

// Builds small scenes, draws them into a 200 x 100 offscreen frame and compares single pixels or
// pixel counts with values worked out by hand. SetUp writes the two-coloured sprite, opens the
// renderer with the fill under test and adds the camera; a test then adds its objects, calls
// Capture and reads the result with At or Count. Tests with a canvas step the harness once before
// they capture. World y points up while pixel rows count down, so a point above the origin has a
// row below 50. The suite is instantiated at the end for both fills, and one separate test covers
// a renderer that was never given a backend.
const Rgb kBlue{0, 0, 255};
const Rgb kBlack{0, 0, 0};
const Color kGreenBackground = Color::FromBytes(0, 128, 0);

// A 200 x 100 frame seeing 10 units of height: 10 pixels per world unit, the origin at (100, 50).
// Every frame is drawn twice over: filled by SDL's renderer, and by the engine itself.
class RenderFrame : public rendertest::OffscreenFixture,
                    public ::testing::WithParamInterface<engine::FrameFill> {
protected:
    void SetUp() override {
        WriteSprite("Halves", rendertest::HalvesSvg(100, "#ff0000", "#0000ff"));
        OpenOffscreen(200, 100, engine::Batching::Auto, GetParam());
        AddCamera(5.f, kGreenBackground);
    }

    // Returns the component so that a test can change its fields between captures. The default 4 x
    // 4 units come out as 40 x 40 pixels.
    engine::SpriteRenderer& AddSprite(const std::string& sprite, Vector3 position,
                                      Vector2 size = {4.f, 4.f}) {
        auto& object = scene().CreateGameObject(sprite);
        object.transform().SetPosition(position);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.size = size;
        return renderer;
    }
};

TEST_P(RenderFrame, AFlashLaysWhiteOverTheSpritesShapeOnly) {
    struct Case {
        const char* name;
        float flash;
        Rgb left, right;
    };
    // The flash mixes the picture with white by its own amount: red at 0.5 goes from (255, 0, 0)
    // to (255, 128, 128).
    const Case cases[] = {
        {"no flash", 0.f, kRed, kBlue},
        {"half", 0.5f, {255, 128, 128}, {128, 128, 255}},
        {"full", 1.f, {255, 255, 255}, {255, 255, 255}},
    };
    auto& sprite = AddSprite("Halves", {0.f, 0.f, 0.f}, {2.f, 4.f});  // pixels 90..110 x 30..70
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite.flash = c.flash;
        Capture();
        // Both probes sit 3 pixels inside the sprite's outer edges, well away from the red and
        // blue seam at x 100.
        EXPECT_TRUE(At(93, 50).Near(c.left)) << At(93, 50);
        EXPECT_TRUE(At(107, 50).Near(c.right)) << At(107, 50);
        // Around the picture the floor shows as it was.
        EXPECT_TRUE(At(80, 50).Near(kGreen)) << At(80, 50);
        EXPECT_TRUE(At(100, 20).Near(kGreen)) << At(100, 20);
    }
    // A faded sprite flashes as faintly as it shows.
    sprite.flash = 1.f;
    // The fade counts for both layers. Half red over the green floor gives (128, 64, 0), and white
    // laid over that at half strength gives about (191, 160, 128).
    sprite.color.a = 0.5f;
    Capture();
    EXPECT_TRUE(At(93, 50).Near({191, 160, 128})) << At(93, 50);
}

TEST_P(RenderFrame, SpriteCoversItsWorldRectangleAndFacesByTheYRotation) {
    struct Case {
        const char* name;
        float yRotation;
        bool flipX;
        Rgb left, right;
    };
    // A half turn about y and flipX each mirror the picture, so together they cancel out and red
    // is on the left again.
    const Case cases[] = {
        {"as authored", 0.f, false, kRed, kBlue},
        {"turned 180 about y", 180.f, false, kBlue, kRed},
        {"flipX", 0.f, true, kBlue, kRed},
        {"turned and flipped", 180.f, true, kRed, kBlue},
    };
    auto& sprite = AddSprite("Halves", {0.f, 0.f, 0.f});  // pixels 80..120 x 30..70
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite.transform().SetLocalEulerAngles({0.f, c.yRotation, 0.f});
        sprite.flipX = c.flipX;
        Capture();
        EXPECT_TRUE(At(85, 50).Near(c.left)) << At(85, 50);
        EXPECT_TRUE(At(115, 50).Near(c.right)) << At(115, 50);
        // Four probes lie about 3 pixels beyond the sprite's edges and one in the far corner. They
        // show that mirroring turns the picture in place and does not shift its rectangle.
        for (auto [x, y] : {std::pair{77, 50}, {123, 50}, {100, 27}, {100, 73}, {5, 5}}) {
            EXPECT_TRUE(At(x, y).Near(kGreen)) << "(" << x << ", " << y << ") " << At(x, y);
        }
    }
}

TEST_P(RenderFrame, TurnedAndShearedSpritesKeepTheirPicture) {
    struct Case {
        const char* name;
        float parentScaleX;
        float zRotation;
        std::pair<int, int> redAt, blueAt;
    };
    // The probes follow the centre of each half. After a quarter turn left the red half, at -x,
    // points to -y, which is down on screen: 1.5 units below the centre is row 65.
    const Case cases[] = {
        {"a quarter turn left", 1.f, 90.f, {100, 65}, {100, 35}},
        {"a quarter turn right", 1.f, -90.f, {100, 35}, {100, 65}},
        {"half a turn", 1.f, 180.f, {115, 50}, {85, 50}},
        // Turned inside a parent stretched along x: a parallelogram on screen.
        {"sheared", 2.f, 45.f, {86, 57}, {114, 43}},
    };
    auto& parent = scene().CreateGameObject("Stretch");
    auto& sprite = AddSprite("Halves", {0.f, 0.f, 0.f});
    sprite.transform().SetParent(&parent.transform(), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scale and angle are set outright in each case, so nothing carries over from the one
        // before. In the sheared case the local point (-1, 0) turns to (-0.71, -0.71), and the
        // parent's stretch makes it (-1.41, -0.71), which is pixel (86, 57).
        parent.transform().SetLocalScale({c.parentScaleX, 1.f, 1.f});
        sprite.transform().SetLocalEulerAngles({0.f, 0.f, c.zRotation});
        Capture();
        EXPECT_TRUE(At(c.redAt.first, c.redAt.second).Near(kRed)) << At(c.redAt.first, c.redAt.second);
        EXPECT_TRUE(At(c.blueAt.first, c.blueAt.second).Near(kBlue)) << At(c.blueAt.first, c.blueAt.second);
    }
}

TEST_P(RenderFrame, CameraPositionAndZoomMoveTheWorldOnScreen) {
    AddSprite("Halves", {3.f, 1.f, 0.f}, {2.f, 2.f});
    auto& camera = *engine::Camera::main();
    camera.transform().SetPosition(Vector3(3.f, 1.f, -10.f));  // the sprite at the screen's centre
    camera.orthographicSize = 2.5f;                            // 20 pixels per unit: 40 x 40 pixels
    Capture();
    // The sprite now spans x 80 to 120, so 85 and 115 are inside it and 75 is outside.
    EXPECT_TRUE(At(85, 50).Near(kRed)) << At(85, 50);
    EXPECT_TRUE(At(115, 50).Near(kBlue)) << At(115, 50);
    EXPECT_TRUE(At(75, 50).Near(kGreen)) << At(75, 50);
    // The camera maps the same points the drawing does.
    const Vector3 screen = camera.WorldToScreenPoint({4.f, 1.f, 0.f});
    // One unit to the right of the camera's centre at 20 pixels per unit: 100 + 20 = 120.
    EXPECT_FLOAT_EQ(screen.x, 120.f);
    EXPECT_FLOAT_EQ(screen.y, 50.f);
    // Screen points count y from the bottom, unlike At, which counts from the top. The point is 20
    // pixels left of and 20 above the centre (3, 1), which is one unit each way: (2, 2).
    const Vector2 world = camera.ScreenToWorldPoint(Vector2(80.f, 70.f));
    EXPECT_NEAR(world.x, 2.f, 1e-5f);
    EXPECT_NEAR(world.y, 2.f, 1e-5f);
}

TEST_P(RenderFrame, SpritesAreRasterisedAgainWhenTheZoomGrows) {
    // Seen at 2 px, the picture must not simply be stretched when the view zooms in 40 times:
    // the edge between its halves stays sharp.
    AddSprite("Halves", {0.f, 0.f, 0.f}, {0.2f, 0.2f});
    // This first frame is needed: it has the sprite drawn at 2 pixels, so there is a tiny picture
    // that the second frame could wrongly reuse.
    Capture();
    auto& camera = *engine::Camera::main();
    camera.orthographicSize = 0.125f;  // 400 px per unit: the sprite covers 80 x 80 pixels
    Capture();
    // Counts, along one row across the full 80 pixel width, what is neither clearly red nor
    // clearly blue. A 2 pixel picture stretched 40 times would blend over far more than the 4
    // pixels allowed.
    const int blended = Count(60, 50, 140, 51, [](Rgb c) { return !c.Near(kRed, 30) && !c.Near(kBlue, 30); });
    EXPECT_LE(blended, 4) << "the red/blue edge is blurred over " << blended << " pixels";
    EXPECT_TRUE(At(70, 50).Near(kRed)) << At(70, 50);
    EXPECT_TRUE(At(130, 50).Near(kBlue)) << At(130, 50);
}

TEST_P(RenderFrame, ColourTintsAndAlphaFadesTheSprite) {
    auto& sprite = AddSprite("Halves", {0.f, 0.f, 0.f});
    sprite.color = Color(1.f, 1.f, 1.f, 0.5f);
    Capture();
    EXPECT_TRUE(At(85, 50).Near({128, 64, 0}, 10)) << At(85, 50);  // half red over green
    // The tint multiplies channel by channel, so red 255 * 0.5 is about 128. Alpha is back at 1,
    // so none of the green floor may come through.
    sprite.color = Color(0.5f, 1.f, 1.f, 1.f);
    Capture();
    EXPECT_TRUE(At(85, 50).Near({128, 0, 0}, 4)) << At(85, 50);
}

TEST_P(RenderFrame, MissingSpriteIsAMagentaPlaceholderLoggedOnce) {
    AddSprite("Nowhere", {0.f, 0.f, 0.f});
    Capture();
    // The second frame meets the same missing sprite again, which is what puts the single log line
    // to the test.
    Capture();
    EXPECT_TRUE(At(100, 50).Near({255, 0, 255})) << At(100, 50);
    EXPECT_EQ(harness.logs().CountContaining("Sprite \"Nowhere\" not found"), 1);
}

TEST_P(RenderFrame, HiddenObjectsAndDisabledRenderersAreNotDrawn) {
    // The two sprites would land on pixels (50, 50) and (150, 50). One is hidden through its
    // object and the other through its component, as either must be enough.
    auto& a = AddSprite("Halves", {-5.f, 0.f, 0.f});
    auto& b = AddSprite("Halves", {5.f, 0.f, 0.f});
    a.gameObject().SetActive(false);
    b.SetEnabled(false);
    Capture();
    EXPECT_TRUE(At(50, 50).Near(kGreen)) << At(50, 50);
    EXPECT_TRUE(At(150, 50).Near(kGreen)) << At(150, 50);
}

TEST_P(RenderFrame, WorldTextIsDrawnInItsColourAroundItsObject) {
    auto& camera = *engine::Camera::main();
    camera.backgroundColor = Color::black();
    auto& object = scene().CreateGameObject("Damage");
    object.transform().SetPosition(Vector3(-5.f, 0.f, 0.f));  // centred on pixel (50, 50)
    auto& text = object.AddComponent<engine::TextMesh>();
    text.text = "88";
    text.fontSize = 4.f;  // 40 px per em
    text.color = Color::FromBytes(255, 235, 4);
    Capture();
    const auto yellow = [](Rgb c) { return c.r > 200 && c.g > 180 && c.b < 60; };
    // Much looser than yellow, so that the dim pixels on the edges of the glyphs count as ink too.
    const auto lit = [](Rgb c) { return c.r + c.g + c.b > 60; };
    EXPECT_GT(Count(30, 30, 70, 70, yellow), 100);
    // Ink in the whole frame minus ink in the box around the object: zero means that none lies
    // outside.
    EXPECT_EQ(Count(0, 0, 200, 100, lit) - Count(20, 20, 80, 80, lit), 0) << "ink outside the text's box";
    // Softened edges mix yellow with black, which keeps red and green at or above blue however
    // dark they get. A lit pixel where blue is higher must come from another colour.
    EXPECT_EQ(Count(0, 0, 200, 100, [&](Rgb c) { return lit(c) && !(c.r >= c.b && c.g >= c.b); }), 0)
        << "text drawn in another colour";
}

TEST_P(RenderFrame, UiIsDrawnOverTheWorldWithFillAndRoundedCorners) {
    // Its red half lies under x 0 to 50 and its blue half under 50 to 100, so the colour that
    // shows through tells which part of the panel was left undrawn.
    AddSprite("Halves", {-5.f, 0.f, 0.f}, {10.f, 10.f});  // the whole left half of the screen
    auto& canvasObject = scene().CreateGameObjectWith<engine::RectTransform>("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& panelObject =
        scene().CreateGameObjectWith<engine::RectTransform>("Panel", &canvasObject.transform());
    auto& panel = static_cast<engine::RectTransform&>(panelObject.transform());
    panel.SetAnchors({0.f, 0.f}, {0.5f, 1.f});  // the left half of the screen
    // With no size delta the rectangle is exactly the area between its anchors.
    panel.SetSizeDelta({0.f, 0.f});
    panel.SetAnchoredPosition({0.f, 0.f});
    auto& image = panelObject.AddComponent<engine::Image>();
    image.color = Color::FromBytes(255, 255, 0);
    image.type = engine::Image::Type::Filled;
    image.fillAmount = 0.5f;                                               // only x 0..50 is drawn
    // The radius is given in canvas units, so the wanted screen pixels are divided by the canvas
    // scale for this frame size.
    image.cornerRadius = 10.f / engine::Canvas::ScaleFor(200, 100, 0.5f);  // 10 screen pixels
    harness.Step();
    Capture();
    EXPECT_TRUE(At(25, 50).Near({255, 255, 0})) << At(25, 50);
    EXPECT_TRUE(At(75, 50).Near(kBlue)) << "the world shows where the fill ends: " << At(75, 50);
    // The corner's circle is centred on (10, 10), about 12.7 pixels from this one, which is more
    // than the radius of 10.
    EXPECT_TRUE(At(1, 1).Near(kRed)) << "a rounded corner leaves the world visible: " << At(1, 1);
    // Near the lower end of the fill's right edge at x 50, not the panel's at 100: the corners are
    // rounded on the part that is drawn.
    EXPECT_TRUE(At(49, 98).Near(kRed)) << At(49, 98);
    EXPECT_TRUE(At(25, 1).Near({255, 255, 0})) << "the edge between the corners is straight: " << At(25, 1);
}

TEST_P(RenderFrame, RectMaskClipsEverythingBelowIt) {
    auto& canvasObject = scene().CreateGameObjectWith<engine::RectTransform>("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    // Makes a child that stretches from its parent's lower-left corner to anchorMax, in fractions
    // of the parent. Values above 1 reach beyond the parent, as the masked content needs.
    const auto fill = [&](const char* name, engine::Transform& parent,
                          Vector2 anchorMax) -> engine::GameObject& {
        auto& object = scene().CreateGameObjectWith<engine::RectTransform>(name, &parent);
        auto& rect = static_cast<engine::RectTransform&>(object.transform());
        rect.SetAnchors({0.f, 0.f}, anchorMax);
        rect.SetSizeDelta({0.f, 0.f});
        rect.SetAnchoredPosition({0.f, 0.f});
        return object;
    };
    auto& viewport = fill("Viewport", canvasObject.transform(), {0.25f, 1.f});  // x 0..50 on screen
    viewport.AddComponent<engine::RectMask2D>();
    auto& content = fill("Content", viewport.transform(), {4.f, 1.f});  // four times as wide
    content.AddComponent<engine::Image>().color = Color::FromBytes(255, 255, 0);
    // Anchors count y from the bottom, so this covers rows 50 to 100 and leaves the probes at row
    // 20 to the masked content.
    auto& after = fill("After", canvasObject.transform(), {1.f, 0.5f});  // a sibling: not clipped
    after.AddComponent<engine::Image>().color = Color::FromBytes(0, 0, 255);
    harness.Step();
    Capture();
    EXPECT_TRUE(At(25, 20).Near({255, 255, 0})) << At(25, 20);
    // Inside the content, which is 4 * 50 = 200 pixels wide, but past the viewport's edge at x 50.
    EXPECT_TRUE(At(75, 20).Near(kGreen)) << "clipped away: " << At(75, 20);
    EXPECT_TRUE(At(150, 80).Near(kBlue)) << "outside the mask nothing is clipped: " << At(150, 80);
}

TEST_P(RenderFrame, ABorderedImageDrawsOnlyTheBandAlongItsEdge) {
    auto& canvasObject = scene().CreateGameObjectWith<engine::RectTransform>("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& frameObject =
        scene().CreateGameObjectWith<engine::RectTransform>("Frame", &canvasObject.transform());
    auto& frame = static_cast<engine::RectTransform&>(frameObject.transform());
    frame.SetAnchors({0.f, 0.f}, {1.f, 1.f});  // the whole screen
    frame.SetSizeDelta({0.f, 0.f});
    frame.SetAnchoredPosition({0.f, 0.f});
    auto& image = frameObject.AddComponent<engine::Image>();
    image.color = Color::FromBytes(255, 255, 0);
    // Turns screen pixels into canvas units, in which the border and the radius are given.
    const float unitsPerPixel = 1.f / engine::Canvas::ScaleFor(200, 100, 0.5f);
    image.borderWidth = 10.f * unitsPerPixel;  // 10 screen pixels
    image.cornerRadius = 20.f * unitsPerPixel;
    harness.Step();
    Capture();
    // Each point lies 4 or 5 pixels in from one of the four edges, inside the band of 10.
    for (const auto& [x, y] : {std::pair{4, 50}, {195, 50}, {100, 4}, {100, 95}}) {
        EXPECT_TRUE(At(x, y).Near({255, 255, 0})) << "on the band at " << x << "," << y << ": " << At(x, y);
    }
    // The centre, then two points 15 pixels in from the left and top edges, just past the band.
    for (const auto& [x, y] : {std::pair{100, 50}, {15, 50}, {100, 15}}) {
        EXPECT_TRUE(At(x, y).Near(kGreen))
            << "inside the band the world shows at " << x << "," << y << ": " << At(x, y);
    }
    // The corner's circle is centred on (20, 20), about 27 pixels away, so its radius of 20 does
    // not reach this pixel.
    EXPECT_TRUE(At(1, 1).Near(kGreen)) << "outside the rounded corner: " << At(1, 1);
}

TEST_P(RenderFrame, UiTextIsDrawnInsideItsRectangle) {
    // Against black, the bright pixels counted below can only come from the white label.
    engine::Camera::main()->backgroundColor = Color::black();
    auto& canvasObject = scene().CreateGameObjectWith<engine::RectTransform>("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& labelObject =
        scene().CreateGameObjectWith<engine::RectTransform>("Label", &canvasObject.transform());
    auto& label = static_cast<engine::RectTransform&>(labelObject.transform());
    label.SetAnchors({0.5f, 0.f}, {1.f, 1.f});  // the right half
    label.SetSizeDelta({0.f, 0.f});
    label.SetAnchoredPosition({0.f, 0.f});
    auto& text = labelObject.AddComponent<engine::Text>();
    text.text = "WW";
    text.fontSize = 400.f;  // about 39 screen pixels at this canvas scale
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.color = Color::white();
    harness.Step();
    Capture();
    const auto lit = [](Rgb c) { return c.r > 128 && c.g > 128 && c.b > 128; };
    EXPECT_GT(Count(100, 0, 200, 100, lit), 150);
    // The label's rectangle begins at x 100, so a bright pixel to the left of it would be text
    // that spilled out.
    EXPECT_EQ(Count(0, 0, 100, 100, lit), 0);
}

TEST_P(RenderFrame, ScreenshotIsAPngOfTheFrameSize) {
    AddSprite("Halves", {0.f, 0.f, 0.f});
    const auto file = root / "shot.png";
    // No Capture comes first: the screenshot has to produce its picture without one.
    ASSERT_TRUE(engine::Renderer::Current()->SaveScreenshot(file.string()));
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just far enough: 8 of signature, 8 for the length and type of the first
    // chunk, then 4 each for width and height.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_TRUE(in.good());
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, header));
    // PNG stores its numbers with the highest byte first, so the bytes 0, 0, 0, 200 read as 200.
    const auto bigEndian = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    EXPECT_EQ(bigEndian(16), 200);
    EXPECT_EQ(bigEndian(20), 100);
}

TEST_P(RenderFrame, FramesAreDrawnEachFrameOrOnlyWhenAskedFor) {
    auto& renderer = *engine::Renderer::Current();
    harness.Step(3);
    // The renderer as SetUp opened it draws one frame for each step.
    EXPECT_EQ(renderer.framesDrawn(), 3);
    engine::RenderSettings onDemand;
    onDemand.backend = engine::RenderBackend::Offscreen;
    onDemand.width = 200;
    onDemand.height = 100;
    onDemand.drawEachFrame = false;
    // Opens the renderer a second time over the running one. The frame count starts again from
    // zero, or the check after the next three steps would still see the first three.
    ASSERT_TRUE(renderer.Open(onDemand));
    AddSprite("Halves", {0.f, 0.f, 0.f});
    harness.Step(3);
    EXPECT_EQ(renderer.framesDrawn(), 0);
    Capture();
    // Capture draws even though the steps do not, and its frame is counted like the others.
    EXPECT_EQ(renderer.framesDrawn(), 1);
    EXPECT_TRUE(At(85, 50).Near(kRed)) << At(85, 50);
}

TEST(RendererClosed, DrawsNothingAndRefusesScreenshots) {
    engine::testing::SceneHarness harness;
    auto& renderer = harness.engine().System<engine::Renderer>();
    // Opening with no backend counts as success, yet the renderer stays closed. Code that needs
    // frames has to ask isOpen and not rely on the result of Open.
    ASSERT_TRUE(renderer.Open({}));  // RenderBackend::None
    EXPECT_FALSE(renderer.isOpen());
    harness.Step(3);
    EXPECT_EQ(renderer.framesDrawn(), 0);
    EXPECT_FALSE(renderer.SaveScreenshot("/tmp/never.png"));
}

// Each RenderFrame test runs once per fill, and the function below supplies the last part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Fills, RenderFrame,
                         ::testing::Values(engine::FrameFill::Driver, engine::FrameFill::Engine),
                         [](const ::testing::TestParamInfo<engine::FrameFill>& fill) {
                             // Anything but Engine is called Driver. A third fill in the list
                             // would need a name of its own here, because GoogleTest refuses
                             // duplicate names within a suite.
                             return fill.param == engine::FrameFill::Engine ? "Engine" : "Driver";
                         });

}  // namespace
