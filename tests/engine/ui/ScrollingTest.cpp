/*
 * Checks the widgets that link a number to a position: sliders, scrollbars and scroll views.
 * Values go in through SetValue or through simulated drags, and the tests read back where the
 * fill, handle or content ended up. The first fixture gives a track with an inner rectangle that
 * serves as fill or handle. The second wires a viewport, its content and a scrollbar together, so
 * a change on one side can be checked on the other.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

namespace engine::uitest {
namespace {

class ScrollingTest : public UiFixture {
protected:
    // A 400-wide track centred on the canvas with a child rectangle stretched over it.
    RectTransform& MakeTrack(RectTransform*& inner) {
        RectTransform& track = MakeRect("Track", &root(), {0, 0}, {400, 40});
        // A size of zero combined with anchors at opposite corners makes the inner rectangle
        // exactly as large as the track, until a widget changes it.
        inner = &MakeRect("Inner", &track, {0, 0}, {0, 0});
        inner->SetAnchors({0, 0}, {1, 1});
        return track;
    }
};

TEST_F(ScrollingTest, SliderFillShowsTheValueWithinItsRange) {
    struct Case {
        float min, max;
        bool wholeNumbers;
        float set, expectedValue, expectedWidth;
    };
    // The width is the value's share of the range times 400: 37 of 50 gives 296, and 15 in 10..20
    // is half, 200. Values outside the range stop at its ends, and 2.6 in whole numbers becomes 3,
    // so 120.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f, 100}, {0, 1, false, 2.f, 1.f, 400},  {0, 1, false, -1.f, 0.f, 0},
        {0, 50, false, 37.f, 37.f, 296},  {0, 10, true, 2.6f, 3.f, 120}, {10, 20, false, 15.f, 15.f, 200},
    };
    for (const auto& c : cases) {
        RectTransform* fill = nullptr;
        RectTransform& track = MakeTrack(fill);
        Slider& slider = track.gameObject().AddComponent<Slider>();
        slider.fillRect = fill;
        // The range and rounding are set before the value, so SetValue works with this case's
        // limits.
        slider.minValue = c.min;
        slider.maxValue = c.max;
        slider.wholeNumbers = c.wholeNumbers;
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expectedValue) << c.set;
        EXPECT_NEAR(fill->GetWorldBounds().width, c.expectedWidth, 1e-3f) << c.set;
        EXPECT_NEAR(fill->GetWorldBounds().x, track.GetWorldBounds().x, 1e-3f) << "fills from the left";
    }
}

TEST_F(ScrollingTest, SliderWithAFilledImageSetsItsFill) {
    RectTransform* fill = nullptr;
    RectTransform& track = MakeTrack(fill);
    Image& image = fill->gameObject().AddComponent<Image>();
    image.type = Image::Type::Filled;
    Slider& slider = track.gameObject().AddComponent<Slider>();
    slider.fillRect = fill;
    int changes = 0;
    slider.onValueChanged.AddListener([&](float) { ++changes; });
    slider.SetValue(0.4f);
    // Setting the same value again must not notify the listener, which is why one change is
    // expected below.
    slider.SetValue(0.4f);
    EXPECT_FLOAT_EQ(image.fillAmount, 0.4f);
    // A filled image shows the value through its fill amount, so its rectangle keeps the full 400
    // instead of shrinking to 160.
    EXPECT_NEAR(fill->GetWorldBounds().width, 400.f, 1e-3f);
    EXPECT_EQ(changes, 1);
}

TEST_F(ScrollingTest, ScrollbarHandleFollowsValueAndSize) {
    struct Case {
        Scrollbar::Direction direction;
        int steps;
        float set, expectedValue, expectedStart;  // handle's left edge from the track's
    };
    // A size of 0.25 makes the handle 100 wide and leaves 300 of travel, so 0.5 starts at 150.
    // From right to left, value 0 sits at the far end, 300. Five steps allow 0, 0.25, 0.5, 0.75
    // and 1, so 0.3 snaps to 0.25 and starts at 75.
    const Case cases[] = {
        {Scrollbar::Direction::LeftToRight, 0, 0.5f, 0.5f, 150},
        {Scrollbar::Direction::LeftToRight, 0, 1.f, 1.f, 300},
        {Scrollbar::Direction::RightToLeft, 0, 0.f, 0.f, 300},
        {Scrollbar::Direction::LeftToRight, 5, 0.3f, 0.25f, 75},
    };
    for (const auto& c : cases) {
        RectTransform* handle = nullptr;
        RectTransform& track = MakeTrack(handle);
        Scrollbar& bar = track.gameObject().AddComponent<Scrollbar>();
        bar.handleRect = handle;
        bar.direction = c.direction;
        bar.numberOfSteps = c.steps;
        bar.SetSize(0.25f);
        bar.SetValue(c.set);
        EXPECT_FLOAT_EQ(bar.value(), c.expectedValue);
        EXPECT_NEAR(handle->GetWorldBounds().x - track.GetWorldBounds().x, c.expectedStart, 1e-3f);
        EXPECT_NEAR(handle->GetWorldBounds().width, 100.f, 1e-3f);
    }
}

TEST_F(ScrollingTest, DraggingTheHandleMovesTheValue) {
    RectTransform* handle = nullptr;
    RectTransform& track = MakeTrack(handle);
    handle->gameObject().AddComponent<Image>();
    Scrollbar& bar = track.gameObject().AddComponent<Scrollbar>();
    bar.handleRect = handle;
    bar.SetSize(0.25f);
    bar.SetValue(0.5f);
    // The handle is grabbed 20 off its centre to show that the grab offset is kept. Moving 75 of
    // the 300 travel adds 0.25; a handle that jumped to centre on the pointer would end up too far
    // along.
    const Vector2 grab = handle->WorldCenter() + Vector2(20.f, 0.f);
    driver.Drag(grab, grab + Vector2(75.f, 0.f), 5);
    EXPECT_NEAR(bar.value(), 0.75f, 1e-3f);
    // The pointer goes far past the track, and the value must stop at exactly 1.
    driver.Drag(handle->WorldCenter(), handle->WorldCenter() + Vector2(1000.f, 0.f), 5);
    EXPECT_FLOAT_EQ(bar.value(), 1.f);
}

// A 400 x 200 viewport over a 1000-wide row, scrolling sideways only.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        Image& viewport = MakeImage("Viewport", &root(), {0, 0}, {400, 200});
        viewport.gameObject().AddComponent<RectMask2D>();
        content = &MakeRect("Content", viewport.rectTransform(), {0, 0}, {1000, 0});
        content->SetAnchors({0, 0}, {0, 1});
        // With pivot and anchors on the left edge, the anchored x is the content's left edge
        // itself: 0 shows the start of the row and 400 - 1000 = -600 its end.
        content->SetPivot({0, 0.5f});
        content->SetAnchoredPosition({0, 0});
        RectTransform* handle = nullptr;
        RectTransform& track = MakeRect("Bar", &root(), {0, -200}, {400, 20});
        handle = &MakeRect("Handle", &track, {0, 0}, {0, 0});
        bar = &track.gameObject().AddComponent<Scrollbar>();
        bar->handleRect = handle;
        scroll = &viewport.gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        // Without inertia the content stays where a drag leaves it, so positions can be compared
        // exactly; the gliding test turns it back on.
        scroll->inertia = false;
        scroll->horizontalScrollbar = bar;
        viewCenter = viewport.rectTransform()->WorldCenter();
        // Runs a frame after everything is connected, so the tests start from a view that has been
        // updated once.
        harness.Step();
    }
    RectTransform* content = nullptr;
    Scrollbar* bar = nullptr;
    ScrollRect* scroll = nullptr;
    Vector2 viewCenter;
};

TEST_F(ScrollRectTest, ContentFollowsTheDragWithinItsBounds) {
    struct Case {
        Vector2 drag;
        float expectedX;
        float expectedNormalized;
    };
    // The cases run in order on the same content, each starting where the last one ended: 0 to
    // -300, then to -600, held at -600, then back to 0. Reordering them changes the expected
    // values. The normalized position is the distance scrolled over 600, so -300 gives 0.5.
    const Case cases[] = {
        {{-300, 0}, -300, 0.5f},   // follows the finger
        {{-300, 120}, -600, 1.f},  // the vertical part is ignored
        {{-500, 0}, -600, 1.f},    // stops at the right end
        {{2000, 0}, 0, 0.f},       // and at the left end
    };
    for (const auto& c : cases) {
        driver.Drag(viewCenter, viewCenter + c.drag, 10);
        EXPECT_NEAR(content->anchoredPosition().x, c.expectedX, 1e-3f) << c.drag.x;
        EXPECT_NEAR(content->anchoredPosition().y, 0.f, 1e-3f);
        EXPECT_NEAR(scroll->normalizedPosition().x, c.expectedNormalized, 1e-3f);
        EXPECT_NEAR(bar->value(), c.expectedNormalized, 1e-3f);
    }
    // The handle covers the visible share of the content, 400 / 1000.
    EXPECT_NEAR(bar->size(), 0.4f, 1e-3f);
}

TEST_F(ScrollRectTest, ScrollbarValueMovesTheContent) {
    bar->SetValue(0.25f);
    // A quarter of the 600 that can be scrolled is 150, and the content moves left as the value
    // grows.
    EXPECT_NEAR(content->anchoredPosition().x, -150.f, 1e-3f);
    // Game code clearing the bar's run-time listeners keeps the link.
    bar->onValueChanged.RemoveAllListeners();
    // If the link had gone with the listeners, the content would still be at -150.
    bar->SetValue(1.f);
    EXPECT_NEAR(content->anchoredPosition().x, -600.f, 1e-3f);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesOnAndStopsInside) {
    scroll->inertia = true;
    driver.Drag(viewCenter, viewCenter + Vector2(-200.f, 0.f), 4);
    const float released = content->anchoredPosition().x;
    harness.Step(3);
    const float gliding = content->anchoredPosition().x;
    // The content was thrown to the left, so gliding on means a smaller x than at release.
    EXPECT_LT(gliding, released);
    harness.Step(600);
    // The comparison is exact: after 600 more frames the velocity must have become zero, not
    // merely small.
    EXPECT_EQ(scroll->velocity(), Vector2(0.f));
    EXPECT_GE(content->anchoredPosition().x, -600.f - 1e-3f);
    // Together with the lower limit, this shows that the content ended within its bounds and did
    // not spring back to the right of where it was seen gliding.
    EXPECT_LE(content->anchoredPosition().x, gliding);
}

}  // namespace
}  // namespace engine::uitest
