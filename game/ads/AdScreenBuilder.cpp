/*
 * Assembles the ad screen step by step: canvas, dimmed backdrop, creative card with an optional
 * test badge, close button, and a countdown line when there is time to count. The two actions go
 * to the buttons, and the returned AdScreen lets the caller set onCountdownFinished, which is left
 * empty here.
 */
#include "game/ads/AdScreenBuilder.h"

#include "engine/core/Engine.h"
#include "game/ads/AdCreativeView.h"
#include "game/ads/LocalAdCanvas.h"
#include "game/widgets/UiFactory.h"
#include "game/widgets/UiTheme.h"

namespace {
// A width of 1500 at 16:9 gives 843.75, rounded up to 844.
constexpr engine::Vector2 kCardSize{1500.f, 844.f};
constexpr engine::Color kDim{0.06f, 0.03f, 0.08f, 0.94f};
}  // namespace

AdScreen& AdScreenBuilder::Build(const LocalAdContext& context, float countdownSeconds,
                                 std::function<void()> onClose, std::function<void()> onCreativeClick) {
    engine::Scene& scene = engine::Engine::current()->scene();
    UiFactory ui(scene);
    engine::RectTransform& canvas = LocalAdCanvas::Make(scene, "Ad Screen", LocalAdCanvas::kFullScreenOrder);
    engine::RectTransform& backdrop = ui.Fill("AdBackdrop", canvas);
    ui.Background(backdrop, kDim, 0.f);

    engine::RectTransform& card = ui.Rect("AdCard", backdrop, {0.5f, 0.5f}, {0.f, -20.f}, kCardSize);
    card.SetPivot({0.5f, 0.5f});
    AdCreativeView::Build(ui, card, context.creative, kCardSize, kCreativeButtonName,
                          std::move(onCreativeClick));
    if (context.testUnit) AdCreativeView::AddTestBadge(ui, card, {0.f, 0.f}, 52.f);
    // Above the card's corner, clear of the creative's title.
    UiFactory::Focus(ui.MakeButton(kCloseButtonName, backdrop, {1.f, 1.f}, {-40.f, -22.f}, {220.f, 90.f},
                                   "Close", UiTheme::muted, std::move(onClose)))
        .isBack = true;

    AdScreen& screen = canvas.gameObject().AddComponent<AdScreen>();
    // Has to be in place before AdScreen::Start, which reads it to decide whether to count.
    screen.remainingSeconds = countdownSeconds;
    if (countdownSeconds > 0.f) {
        engine::RectTransform& line =
            ui.Rect("AdCountdown", backdrop, {0.5f, 1.f}, {0.f, -14.f}, {1400.f, 80.f});
        // Starts empty; AdScreen writes the remaining time into it. Without a countdown no line is
        // made and countdownText stays unset, which AdScreen allows for.
        engine::Text& text = ui.Label(line, "", 52.f, engine::TextAnchor::MiddleCenter, UiTheme::title);
        text.bold = true;
        screen.countdownText = text;
    }
    return screen;
}
