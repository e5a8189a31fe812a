/*
 * Checks how a canvas sizes itself to the screen and which graphics it hands over for drawing. The
 * first test calls the scale formula on its own; the others build small hierarchies under the
 * fixture's root and read back bounds, positions or the collected draw list. The screen size is
 * static state, so a test sets it before reading bounds or world scale. Sizes set on rects are
 * canvas units while world bounds are screen pixels, and the scale factor converts between them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Screen.h"

namespace engine::uitest {
namespace {

// Match blends the ratios to 1920 x 1080 geometrically: 0 takes the width alone, 1 the height
// alone. At 2400 x 1080 the ratios are 1.25 and 1, so 0.5 gives sqrt(1.25 * 1) = 1.118034. The 960
// x 2160 row, with ratios 0.5 and 2, gives 1, where an arithmetic mean would give 1.25.
TEST(CanvasScale, FollowsTheScreenAgainstTheReferenceResolution) {
    struct Case {
        int width, height;
        float match;
        float expected;
    };
    const Case cases[] = {
        {1920, 1080, 0.5f, 1.f},       {3840, 2160, 0.5f, 2.f},  {1280, 720, 0.5f, 2.f / 3.f},
        {2400, 1080, 0.5f, 1.118034f}, {2400, 1080, 0.f, 1.25f}, {2400, 1080, 1.f, 1.f},
        {960, 2160, 0.5f, 1.f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Canvas::ScaleFor(c.width, c.height, c.match), c.expected, 1e-4f)
            << c.width << "x" << c.height << " match " << c.match;
    }
}

class CanvasTest : public UiFixture {};

TEST_F(CanvasTest, RootCoversTheScreenAtItsScale) {
    RectTransform& fullScreen = MakeRect("FullScreen", &root(), {0, 0}, {0, 0});
    // Anchors at opposite corners with a zero size delta make the rect as large as its parent, so
    // it has to follow each new screen size.
    fullScreen.SetAnchors({0, 0}, {1, 1});
    const int sizes[][2] = {{1920, 1080}, {3840, 2160}, {1280, 720}};
    for (const auto& size : sizes) {
        Canvas::SetScreenSize(size[0], size[1]);
        SCOPED_TRACE(size[0]);
        const Rect bounds = root().GetWorldBounds();
        EXPECT_NEAR(bounds.x, 0.f, 1e-2f);
        EXPECT_NEAR(bounds.y, 0.f, 1e-2f);
        EXPECT_NEAR(bounds.width, static_cast<float>(size[0]), 1e-2f);
        EXPECT_NEAR(bounds.height, static_cast<float>(size[1]), 1e-2f);
        const Rect stretched = fullScreen.GetWorldBounds();
        EXPECT_NEAR(stretched.width, bounds.width, 1e-2f);
        EXPECT_NEAR(stretched.height, bounds.height, 1e-2f);
        EXPECT_FLOAT_EQ(root().localScale().x, canvas->scaleFactor());
        EXPECT_EQ(Screen::width(), size[0]);
    }
}

TEST_F(CanvasTest, TheInterfaceScaleEnlargesEverythingAndStillCoversTheScreen) {
    Canvas::SetScreenSize(1280, 720);
    Image& corner = MakeImage("Corner", &root(), {0, 0}, {300.f, 120.f});
    auto& rect = static_cast<RectTransform&>(corner.transform());
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    // The rows build on each other: 0, -2 and NAN must read back the 0.75 set just before them,
    // and the closing 1 lets the check after the loop expect a scale factor of 1.
    const struct {
        float asked, kept;
    } cases[] = {{1.5f, 1.5f}, {0.75f, 0.75f}, {0.f, 0.75f}, {-2.f, 0.75f}, {NAN, 0.75f}, {1.f, 1.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        canvas->SetInterfaceScale(c.asked);
        EXPECT_FLOAT_EQ(canvas->interfaceScale(), c.kept);
        // 1280 / 1920 and 720 / 1080 are both 2/3, so match has no influence here. An interface
        // scale of 1.5 makes the 300 unit widget 300 pixels wide, 0.75 makes it 150.
        const float scale = 2.f / 3.f * c.kept;
        EXPECT_NEAR(canvas->scaleFactor(), scale, 1e-5f);
        const Rect screen = root().GetWorldBounds();
        EXPECT_NEAR(screen.width, 1280.f, 1e-2f);
        EXPECT_NEAR(screen.height, 720.f, 1e-2f);
        // The corner widget grows with the scale and stays in its corner.
        const Rect bounds = rect.GetWorldBounds();
        EXPECT_NEAR(bounds.width, 300.f * scale, 1e-2f);
        EXPECT_NEAR(bounds.x, 0.f, 1e-2f);
        EXPECT_NEAR(bounds.yMax(), 720.f, 1e-2f);
    }
    Canvas::SetScreenSize(1920, 1080);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f) << "a new screen size keeps the interface scale (1 here)";
}

TEST_F(CanvasTest, AnchoredPositionRoundTripsThroughScreenPixels) {
    for (const int scale : {1, 2}) {
        Canvas::SetScreenSize(1920 * scale, 1080 * scale);
        SCOPED_TRACE(scale);
        RectTransform& rect = MakeRect("Marker", &root(), {0.f, 0.f}, {50.f, 50.f});
        // With both anchors in the lower left corner, the anchored position is the distance from
        // the screen's origin in canvas units.
        rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect.SetAnchoredPosition({300.f, 200.f});
        const Vector2 screen = rect.WorldCenter();
        EXPECT_NEAR(screen.x, 300.f * scale, 1e-2f);
        EXPECT_NEAR(screen.y, 200.f * scale, 1e-2f);

        // Placing it at a screen point (as the joystick does) gives the anchored position back.
        rect.SetPosition(Vector3(960.f * scale, 540.f * scale, 0.f));
        EXPECT_NEAR(rect.anchoredPosition().x, 960.f, 1e-2f);
        EXPECT_NEAR(rect.anchoredPosition().y, 540.f, 1e-2f);

        // The point lies 10 * scale pixels right of and below the rect's position, which must come
        // back as (10, -10) canvas units at both scales.
        Vector2 local;
        ASSERT_TRUE(
            RectTransform::ScreenPointToLocalPointInRectangle(rect, {970.f * scale, 530.f * scale}, local));
        EXPECT_NEAR(local.x, 10.f, 1e-2f);
        EXPECT_NEAR(local.y, -10.f, 1e-2f);
    }
}

// A side panel a quarter of the screen wide, sized from the screen width and its world scale.
TEST_F(CanvasTest, QuarterScreenPanelFromWorldScale) {
    const int sizes[][2] = {{1920, 1080}, {3840, 2160}, {1080, 2400}};
    for (const auto& size : sizes) {
        Canvas::SetScreenSize(size[0], size[1]);
        RectTransform& panel = MakeRect("Panel", &root(), {0.f, 0.f}, {0.f, 0.f});
        panel.SetAnchors({0.f, 0.f}, {0.f, 1.f});
        panel.SetPivot({0.f, 0.5f});
        panel.SetSizeDelta({0.f, 0.f});
        panel.SetAnchoredPosition({0.f, 0.f});
        // The world scale changes with the screen size, so it is read after SetScreenSize. At 3840
        // x 2160 it is 2, so w = 3840 / 8 = 480 units, which cover 960 pixels.
        const float w = static_cast<float>(Screen::width()) / (4.f * panel.lossyScale().x);
        // Both anchors lie on x = 0 and the left offset is 0, so the right offset equals the
        // panel's width.
        panel.SetOffsetMax({w, panel.offsetMax().y});
        SCOPED_TRACE(size[0]);
        EXPECT_NEAR(panel.GetWorldBounds().width, Screen::width() / 4.f, 1e-2f);
        EXPECT_NEAR(panel.offsetMax().x, w, 1e-3f);
    }
}

TEST_F(CanvasTest, DrawablesComeInHierarchyOrderWithoutInactiveOnes) {
    Image& back = MakeImage("Back", &root(), {0, 0}, {100, 100});
    Image& child = MakeImage("Child", &back.transform(), {0, 0}, {10, 10});
    Image& hidden = MakeImage("Hidden", &root(), {0, 0}, {100, 100});
    Image& front = MakeImage("Front", &root(), {0, 0}, {100, 100});
    Image& disabled = MakeImage("Disabled", &root(), {0, 0}, {100, 100});
    hidden.gameObject().SetActive(false);
    disabled.SetEnabled(false);
    // Moving the first child to the end puts it on top.
    back.transform().SetAsLastSibling();

    std::vector<CanvasDrawItem> items;
    canvas->CollectDrawables(items);
    std::vector<const Graphic*> order;
    for (const auto& item : items) order.push_back(item.graphic);
    // A parent is drawn before its child, and the child moves along with it: Back now follows
    // Front, and Child follows Back.
    EXPECT_EQ(order, (std::vector<const Graphic*>{&front, &back, &child}));
}

TEST_F(CanvasTest, GraphicsAddedLaterOrRemovedAreDrawnAccordingly) {
    RectTransform& panel = MakeRect("Panel", &root(), {0, 0}, {100, 100});
    panel.gameObject().SetActive(false);
    // The image is added while its object is inactive, so it must be missing from the list until
    // the object is activated, with no further call on the canvas.
    Image& late = panel.gameObject().AddComponent<Image>();
    Image& doomed = MakeImage("Doomed", &root(), {0, 0}, {10, 10});
    const auto drawn = [this] {
        std::vector<CanvasDrawItem> items;
        canvas->CollectDrawables(items);
        std::vector<const Graphic*> graphics;
        for (const auto& item : items) graphics.push_back(item.graphic);
        return graphics;
    };
    EXPECT_EQ(drawn(), std::vector<const Graphic*>{&doomed});

    panel.gameObject().SetActive(true);
    harness.scene().Destroy(doomed);
    EXPECT_EQ(drawn(), (std::vector<const Graphic*>{&late, &doomed}));  // destroyed at the frame's end
    harness.Step();
    EXPECT_EQ(drawn(), std::vector<const Graphic*>{&late});
}

}  // namespace
}  // namespace engine::uitest
