#pragma once
// Builds the pieces every screen is made of, in canvas units of the 1920 x 1080 reference.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

class UiFactory {
public:
    explicit UiFactory(engine::Scene& scene) : scene_(scene) {}

    // A rect under parent with point anchors at `anchor`, pivot there too.
    engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size);
    // A rect that fills its parent, inset by `inset` on every side.
    engine::RectTransform& Fill(const std::string& name, engine::Transform& parent, float inset = 0.f);

    // A rounded, coloured background on the object.
    engine::Image& Background(engine::RectTransform& rect, engine::Color color, float radius);
    // A sprite picture filling the rect.
    engine::Image& Picture(engine::RectTransform& rect, const std::string& sprite);
    engine::Text& Label(engine::RectTransform& rect, const std::string& text, float size,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                        engine::Color color = engine::Color::white());
    // A bold label that shrinks from maxSize down to minSize to fit its rect.
    engine::Text& BoldLabel(engine::RectTransform& rect, float maxSize, float minSize, engine::Color color,
                            engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                            bool wrap = false);
    // Button colours that carry the button's colour in the tint (over a white background), so
    // that a button which cannot be used turns to `disabled`.
    static engine::ColorBlock TintColors(engine::Color color, engine::Color disabled,
                                         float highlight = 0.96f);

    // A full-screen state panel with a backdrop and a title at the top. It keeps its layout
    // for the reference screen and shrinks to fit when the canvas has fewer units (ScreenFit).
    engine::RectTransform& Panel(const std::string& name, engine::Transform& parent, const std::string& title,
                                 bool backdrop = true);
    // An overlay: a dimmed full-screen backdrop (returned through `root`) with a centred card
    // of the given size carrying the title; returns the card, where the controls go. The card
    // shrinks when it would not fit on the screen (its ScreenFit); so does the overlay as a
    // whole, when more than the card is put on it (raise the backdrop's minimumSize then).
    engine::RectTransform& Dialog(const std::string& name, engine::Transform& parent,
                                  const std::string& title, engine::Vector2 size, engine::GameObject*& root);
    // Puts a button within reach of the keyboard and a game controller (the one Focusable of
    // its object, added when it has none). The factory's buttons have it already.
    static engine::Focusable& Focus(engine::Button& button);

    // The keyboard and controller navigation of a scene, with the theme's focus frame: on the
    // scene's EventSystem object.
    static engine::FocusNavigator& AddNavigator(engine::GameObject& eventSystem);

    // A rounded button with a centred label; the click calls onClick (an authored listener).
    engine::Button& MakeButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size, const std::string& label,
                               engine::Color color, std::function<void()> onClick);
    // A square button showing an icon sprite.
    engine::Button& IconButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                               engine::Vector2 position, float size, const std::string& icon,
                               std::function<void()> onClick);

    // A display bar: a dark rounded track with a coloured fill that follows the value 0..1.
    engine::Slider& Bar(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size, engine::Color fill);

private:
    engine::Scene& scene_;
};
