/*
 * Assembles interface objects in layers: Rect and Fill create and place a bare object, the helpers
 * for backgrounds, pictures and labels add a component to one, and the panel, dialog, button and
 * bar builders combine both. Objects are created in the scene the factory holds and handed back by
 * reference, so callers can adjust them afterwards. Pictures and labels have raycastTarget turned
 * off, which leaves clicks to the button around them.
 */
#include "game/widgets/UiFactory.h"

#include "game/widgets/ScreenFit.h"
#include "game/widgets/UiTheme.h"

using engine::RectTransform;
using engine::Vector2;

RectTransform& UiFactory::Rect(const std::string& name, engine::Transform& parent, Vector2 anchor,
                               Vector2 position, Vector2 size) {
    auto& rect = *scene_.CreateGameObjectWith<RectTransform>(name, &parent).GetComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    // With the pivot on the anchor, position offsets that same point of the rect: anchor {0.5, 1}
    // and position {0, -70} put the top edge 70 below the parent's top.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& UiFactory::Fill(const std::string& name, engine::Transform& parent, float inset) {
    auto& rect = *scene_.CreateGameObjectWith<RectTransform>(name, &parent).GetComponent<RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetOffsetMin({inset, inset});
    // Offsets count right and up as positive, so the upper corner needs the negated inset to move
    // inwards.
    rect.SetOffsetMax({-inset, -inset});
    return rect;
}

engine::Image& UiFactory::Background(RectTransform& rect, engine::Color color, float radius) {
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

engine::Image& UiFactory::Picture(RectTransform& rect, const std::string& sprite) {
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::Text& UiFactory::Label(RectTransform& rect, const std::string& text, float size,
                               engine::TextAnchor alignment, engine::Color color) {
    auto& label = rect.gameObject().AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.alignment = alignment;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

engine::Text& UiFactory::BoldLabel(RectTransform& rect, float maxSize, float minSize, engine::Color color,
                                   engine::TextAnchor alignment, bool wrap) {
    engine::Text& text = Label(rect, "", maxSize, alignment, color);
    text.bold = true;
    text.autoSize = true;
    text.fontSizeMin = minSize;
    text.fontSizeMax = maxSize;
    text.wrap = wrap;
    return text;
}

engine::ColorBlock UiFactory::TintColors(engine::Color color, engine::Color disabled, float highlight) {
    // With the default highlight, a red of 0.5 becomes 0.48 in the second entry and 0.39 in the
    // third.
    const auto shade = [color](float f) { return color * engine::Color(f, f, f); };
    return {color, shade(highlight), shade(0.78f), disabled};
}

RectTransform& UiFactory::Panel(const std::string& name, engine::Transform& parent, const std::string& title,
                                bool backdrop) {
    RectTransform& panel = Fill(name, parent);
    panel.gameObject().AddComponent<ScreenFit>().mode = ScreenFit::Mode::Page;
    if (backdrop) Background(panel, UiTheme::backdrop, 0.f);
    if (!title.empty()) {
        RectTransform& titleRect = Rect("Title", panel, {0.5f, 1.f}, {0.f, -70.f}, {1400.f, 140.f});
        engine::Text& text = Label(titleRect, title, 96.f, engine::TextAnchor::MiddleCenter, UiTheme::title);
        text.bold = true;
    }
    return panel;
}

RectTransform& UiFactory::Dialog(const std::string& name, engine::Transform& parent, const std::string& title,
                                 Vector2 size, engine::GameObject*& root) {
    RectTransform& backdrop = Fill(name, parent);
    // The overlay needs room for its card; what does not fit shrinks as a whole.
    auto& fit = backdrop.gameObject().AddComponent<ScreenFit>();
    fit.mode = ScreenFit::Mode::Page;
    // The margin counts on both sides: at 20, a 900 x 700 card asks for a page of at least 940 x
    // 740, enough room for the card to stay at full size.
    fit.minimumSize = size + engine::Vector2(2.f * fit.margin);
    Background(backdrop, UiTheme::backdrop, 0.f);
    // The root is the backdrop rather than the card, so toggling it shows or hides the whole
    // overlay.
    root = &backdrop.gameObject();
    RectTransform& card = Rect("Card", backdrop, {0.5f, 0.5f}, {0.f, 0.f}, size);
    // Left in the default Card mode. Rect has already placed the card, so ScreenFit's Awake
    // records the centre as its authored position.
    card.gameObject().AddComponent<ScreenFit>();
    Background(card, UiTheme::card, UiTheme::cardRadius);
    RectTransform& titleRect = Rect("Title", card, {0.5f, 1.f}, {0.f, -30.f}, {size.x - 60.f, 130.f});
    Label(titleRect, title, 84.f, engine::TextAnchor::MiddleCenter, UiTheme::title).bold = true;
    return card;
}

engine::Focusable& UiFactory::Focus(engine::Button& button) {
    // Looking first keeps one Focusable per object: calling this again for a button returns the
    // existing one, settings included.
    auto* focusable = button.GetComponent<engine::Focusable>();
    return focusable ? *focusable : button.gameObject().AddComponent<engine::Focusable>();
}

engine::FocusNavigator& UiFactory::AddNavigator(engine::GameObject& eventSystem) {
    auto& navigator = eventSystem.AddComponent<engine::FocusNavigator>();
    navigator.frameColor = UiTheme::focus;
    navigator.edgeColor = UiTheme::focusEdge;
    navigator.cornerRadius = UiTheme::buttonRadius + 26.f;
    return navigator;
}

engine::Button& UiFactory::MakeButton(const std::string& name, engine::Transform& parent, Vector2 anchor,
                                      Vector2 position, Vector2 size, const std::string& label,
                                      engine::Color color, std::function<void()> onClick) {
    RectTransform& rect = Rect(name, parent, anchor, position, size);
    Background(rect, color, UiTheme::buttonRadius);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    // An empty function is not registered, since calling one would throw; such a button starts
    // without a listener.
    if (onClick) button.onClick.AddAuthoredListener(std::move(onClick));
    Focus(button);
    // The inset of 12 leaves a 540 x 130 button 516 x 106 for its label, whose size may go from 56
    // down to 24 to fit.
    RectTransform& labelRect = Fill("Label", rect, 12.f);
    engine::Text& text = Label(labelRect, label, 56.f, engine::TextAnchor::MiddleCenter, UiTheme::text);
    text.bold = true;
    text.autoSize = true;
    text.fontSizeMin = 24.f;
    text.fontSizeMax = 56.f;
    return button;
}

engine::Button& UiFactory::IconButton(const std::string& name, engine::Transform& parent, Vector2 anchor,
                                      Vector2 position, float size, const std::string& icon,
                                      std::function<void()> onClick) {
    RectTransform& rect = Rect(name, parent, anchor, position, {size, size});
    // Corner and inset scale with the button: at size 100 the radius is 30 and the inset 18,
    // leaving 64 x 64 for the icon.
    Background(rect, UiTheme::card, size * 0.3f);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    if (onClick) button.onClick.AddAuthoredListener(std::move(onClick));
    Focus(button);
    Picture(Fill("Icon", rect, size * 0.18f), icon);
    return button;
}

engine::Slider& UiFactory::Bar(const std::string& name, engine::Transform& parent, Vector2 anchor,
                               Vector2 position, Vector2 size, engine::Color fill) {
    RectTransform& rect = Rect(name, parent, anchor, position, size);
    // A bar 40 high gets a track radius of 20; the fill, inset by 6, is 28 high and gets 14, so
    // both keep fully round ends.
    Background(rect, UiTheme::bar, size.y / 2.f).raycastTarget = false;
    RectTransform& fillArea = Fill("Fill", rect, 6.f);
    Background(fillArea, fill, (size.y - 12.f) / 2.f).raycastTarget = false;
    auto& slider = rect.gameObject().AddComponent<engine::Slider>();
    slider.fillRect = fillArea;
    return slider;
}
