// Cards and pages stay on the screen at every interface scale: a card that fits is left as
// authored, a card that does not shrinks into the space above the banner strip, and a page
// keeps the canvas units it was laid out for and shrinks to cover the screen.
#include "game/widgets/ScreenFit.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Canvas.h"
#include "game/widgets/UiFactory.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// Builds one canvas with a full page and an 1800 by 900 card, which the tests then show at
// different screen sizes and interface scales. World bounds come back in screen pixels, while
// authored sizes and positions are canvas units.
struct Fitting : ::testing::Test {
    engine::testing::SceneHarness h;
    UiFactory ui{h.scene()};
    engine::Canvas* canvas = nullptr;
    RectTransform* card = nullptr;
    RectTransform* page = nullptr;
    RectTransform* pageCorner = nullptr;  // a widget in the page's top-right corner

    // In canvas units: at 1280x720 the scale is 2/3, so the strip takes 80 pixels.
    static constexpr float kClearance = 120.f;

    Fitting() {
        engine::Scene::BuildScope build(h.scene());
        auto& object = h.scene().CreateGameObjectWith<RectTransform>("Canvas");
        canvas = &object.AddComponent<engine::Canvas>();
        auto& root = *object.GetComponent<RectTransform>();
        page = &ui.Panel("Page", root, "Title");
        pageCorner = &ui.Rect("Corner", *page, {1.f, 1.f}, {-40.f, -40.f}, {200.f, 120.f});
        engine::GameObject* backdrop = nullptr;
        card = &ui.Dialog("Dialog", root, "Card", {1800.f, 900.f}, backdrop);
        card->SetAnchoredPosition({0.f, 50.f});
        // The result is used unchecked, so Dialog has to have attached a ScreenFit to the card it
        // returns.
        card->gameObject().GetComponent<ScreenFit>()->bottomClearance = kClearance;
    }
    // Size and scale must both be set before the step, because the bounds read afterwards come
    // from the layout of that frame. The screen size is static on Canvas, so it outlives a case
    // and each one sets its own.
    void Show(int width, int height, float interfaceScale) {
        engine::Canvas::SetScreenSize(width, height);
        canvas->SetInterfaceScale(interfaceScale);
        h.Step();
    }
    // Allows half a pixel on each side, so rounding in the scale factors does not count as leaving
    // the screen.
    static bool Inside(const Rect& inner, const Rect& outer) {
        constexpr float kSlack = 0.5f;
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
    }
};

TEST_F(Fitting, CardsAndPagesStayOnTheScreenAtEveryScale) {
    struct Case {
        int width, height;
        float interfaceScale;
        float cardWidth;  // on the screen, where the card has room for its authored size (else 0)
    };
    // At 1280x720 the 1800 unit card is 1800 * 2/3 = 1200 pixels wide, and 900 at 0.75; at 1.25 it
    // would need 1500, more than the screen has, so its width is 0. In the last row 1.4055 lies
    // between the width ratio 1.3333 and the height ratio 1.4815. That row follows four that do
    // not fit, so the same card must also regain its authored size.
    const Case cases[] = {
        {1280, 720, 1.f, 1200.f},
        {1280, 720, 0.75f, 900.f},
        {1280, 720, 1.25f, 0.f},
        {1280, 720, 1.5f, 0.f},
        {1920, 1080, 1.5f, 0.f},
        {1024, 768, 1.f, 0.f},
        {2560, 1600, 0.75f, 1800.f * 1.4055f * 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " +
                     std::to_string(c.interfaceScale));
        Show(c.width, c.height, c.interfaceScale);
        const Rect screen(0.f, 0.f, static_cast<float>(c.width), static_cast<float>(c.height));
        // Leaves the interface scale out, since the strip does not grow with it.
        const float baseScale = engine::Canvas::ScaleFor(c.width, c.height, canvas->matchWidthOrHeight);

        const Rect cardBounds = card->GetWorldBounds();
        EXPECT_TRUE(Inside(cardBounds, screen));
        // y is the bottom edge and grows upwards.
        EXPECT_GE(cardBounds.y, kClearance * baseScale - 0.5f) << "clear of the banner strip";
        if (c.cardWidth > 0.f) {
            EXPECT_NEAR(cardBounds.width, c.cardWidth, 1.f);
            EXPECT_EQ(card->anchoredPosition(), Vector2(0.f, 50.f));
        }

        const Rect pageBounds = page->GetWorldBounds();
        EXPECT_NEAR(pageBounds.width, screen.width, 0.5f) << "the page covers the screen";
        EXPECT_NEAR(pageBounds.height, screen.height, 0.5f);
        EXPECT_TRUE(Inside(pageCorner->GetWorldBounds(), screen));
        // Local units, not pixels. At 1280x720 and 1.5 the canvas is only 1280 units wide, so the
        // page must stay 1920 units and be drawn smaller.
        const float units = page->rect().width;
        EXPECT_GE(units, 1920.f - 0.5f) << "the page keeps its reference width";
    }
}

TEST_F(Fitting, ASmallCardGrowsWithTheInterfaceWhileItFits) {
    engine::GameObject* backdrop = nullptr;
    RectTransform* small = nullptr;
    {
        engine::Scene::BuildScope build(h.scene());
        small = &ui.Dialog("Small", *canvas->rectTransform(), "Paused", {760.f, 620.f}, backdrop);
    }
    // Scale 1 comes back at the end to show that earlier scales leave nothing behind.
    const struct {
        float interfaceScale, width;
    } cases[] = {{1.f, 760.f * 2.f / 3.f}, {1.5f, 760.f}, {0.75f, 760.f * 0.5f}, {1.f, 760.f * 2.f / 3.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interfaceScale);
        Show(1280, 720, c.interfaceScale);
        EXPECT_NEAR(small->GetWorldBounds().width, c.width, 0.5f);
        // Growth has to come from the canvas alone; a fitting card gets no scale of its own.
        EXPECT_EQ(small->localScale().x, 1.f);
        EXPECT_EQ(small->anchoredPosition(), Vector2(0.f, 0.f));
    }
}

TEST_F(Fitting, ATallCardLeavesTheBannerStripFreeAtEveryScale) {
    engine::GameObject* backdrop = nullptr;
    RectTransform* tall = nullptr;
    {
        engine::Scene::BuildScope build(h.scene());
        // Too tall even at 0.75: 1300 * 2/3 * 0.75 = 650 pixels, against 720 - 80 = 640 above the
        // strip.
        tall = &ui.Dialog("Tall", *canvas->rectTransform(), "Tall", {1000.f, 1300.f}, backdrop);
        tall->gameObject().GetComponent<ScreenFit>()->bottomClearance = kClearance;
    }
    // The banner keeps its size on the screen whatever the interface scale.
    const float banner = kClearance * engine::Canvas::ScaleFor(1280, 720, canvas->matchWidthOrHeight);
    for (const float scale : {0.75f, 1.f, 1.25f, 1.5f}) {
        SCOPED_TRACE(scale);
        Show(1280, 720, scale);
        const Rect bounds = tall->GetWorldBounds();
        EXPECT_NEAR(bounds.y, banner, 0.5f) << "as low as the strip allows, since it is too tall";
        EXPECT_LE(bounds.yMax(), 720.f + 0.5f);
    }
}

}  // namespace
