/*
 * Composes the shop's shared cards, labels, price tags and buttons from UiFactory primitives. Each
 * helper adds its images, text or button to a rect, then returns the component that callers go on
 * to fill or recolour.
 */
#include "game/shop/ShopWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/widgets/UiFactory.h"
#include "game/widgets/UiTheme.h"

using engine::RectTransform;
using engine::Vector2;

namespace {
constexpr engine::Color kDisabledTint{0.36f, 0.33f, 0.38f, 0.85f};
}  // namespace

engine::Image& ShopWidgets::OutlinedCard(UiFactory& ui, RectTransform& rect, engine::Color outline,
                                         float radius) {
    engine::Image& border = ui.Background(rect, outline, radius);
    // The inset face's corners lose the outline's width too, so both curves stay parallel: radius
    // 40 gives 32. The face is no raycast target, so it doesn't cover the border for pointer hits.
    ui.Background(ui.Fill("Face", rect, outlineWidth), UiTheme::card, radius - outlineWidth).raycastTarget =
        false;
    return border;
}

engine::Text& ShopWidgets::BoldLabel(UiFactory& ui, RectTransform& rect, float maxSize, engine::Color color,
                                     bool wrap) {
    return ui.BoldLabel(rect, maxSize, maxSize * 0.45f, color, engine::TextAnchor::MiddleCenter, wrap);
}

engine::Text& ShopWidgets::PriceTag(UiFactory& ui, RectTransform& rect, float size) {
    // sizeDelta is taken as the full size, so the rect must not be stretched by its anchors.
    const Vector2 box = rect.sizeDelta();
    // A 200 wide tag with a 40 coin leaves 148 for the amount, after a gap of 12.
    const float amountWidth = box.x - size - 12.f;
    ui.Picture(ui.Rect("Currency", rect, {0.f, 0.5f}, {0.f, 0.f}, {size, size}), "Icons/Currency");
    RectTransform& amount = ui.Rect("Price", rect, {1.f, 0.5f}, {0.f, 0.f}, {amountWidth, box.y});
    engine::Text& text = BoldLabel(ui, amount, size * 0.95f, coinColor);
    text.alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

engine::Button& ShopWidgets::TintedButton(UiFactory& ui, const std::string& name, engine::Transform& parent,
                                          Vector2 anchor, Vector2 position, Vector2 size, engine::Color color,
                                          std::function<void()> onClick) {
    RectTransform& rect = ui.Rect(name, parent, anchor, position, size);
    // White lets the state tints below show as given.
    ui.Background(rect, engine::Color::white(), UiTheme::buttonRadius);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    // An empty onClick adds no listener.
    if (onClick) button.onClick.AddAuthoredListener(std::move(onClick));
    button.colors = UiFactory::TintColors(color, kDisabledTint, 0.94f);
    UiFactory::Focus(button);
    return button;
}
