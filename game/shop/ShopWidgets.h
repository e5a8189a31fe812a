#pragma once
// The pieces the shop's screens share: outlined cards, bold self-sizing labels, price tags
// with the coin, and buttons whose disabled look is plainly grey.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class UiFactory;

class ShopWidgets {
public:
    ShopWidgets() = delete;

    // The colour of coins, for every price and amount of run currency.
    static constexpr engine::Color coinColor = engine::Color(1.f, 0.78f, 0.23f, 1.f);
    static constexpr float outlineWidth = 8.f;

    // The outline as the rect's own image (returned) and the card face inset over it.
    static engine::Image& OutlinedCard(UiFactory& ui, engine::RectTransform& rect, engine::Color outline,
                                       float radius);
    // A bold label that shrinks to fit, down to 45 % of maxSize.
    static engine::Text& BoldLabel(UiFactory& ui, engine::RectTransform& rect, float maxSize,
                                   engine::Color color, bool wrap = false);
    // A coin and an amount side by side, centred in the rect; returns the amount text.
    static engine::Text& PriceTag(UiFactory& ui, engine::RectTransform& rect, float size);
    // A button in the colour whose disabled state is a flat grey, well apart from the colour.
    static engine::Button& TintedButton(UiFactory& ui, const std::string& name, engine::Transform& parent,
                                        engine::Vector2 anchor, engine::Vector2 position,
                                        engine::Vector2 size, engine::Color color,
                                        std::function<void()> onClick);
};
