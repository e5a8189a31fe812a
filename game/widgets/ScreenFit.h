#pragma once
// Keeps a card or a full-screen page of the interface on the screen when the interface
// scale (or a small screen) leaves fewer canvas units than it was laid out for.
//   Card  a card anchored at the centre of a parent that covers the canvas. While it fits
//         inside the parent, clear of `margin` at the top and the sides and of
//         `bottomClearance` at the bottom (the ad banner's strip, in units of the screen at
//         interface scale 1, which the banner keeps), it stays as authored;
//         otherwise it shrinks as much as needed and sits in the middle of that free space.
//   Page  a page stretched over its parent, laid out for at least `minimumSize` canvas
//         units: below that it is given that many units and scaled down to cover the
//         parent, so its widgets keep their places and never leave the screen.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/Canvas.h"

class ScreenFit : public engine::Component {
public:
    enum class Mode { Card, Page };

    // Authored
    Mode mode = Mode::Card;
    float margin = 20.f;          // Card: canvas units
    float bottomClearance = 0.f;  // Card
    engine::Vector2 minimumSize{engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight};  // Page

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Fit();
    void FitCard(engine::RectTransform& rect, engine::Vector2 room);
    void FitPage(engine::RectTransform& rect, engine::Vector2 room);
    // How many of the parent's units make one unit of the screen at interface scale 1.
    static float ReferenceUnit(const engine::RectTransform& rect);
    static void SetScale(engine::RectTransform& rect, float scale);

    engine::Vector2 authoredPosition_{0.f, 0.f};
};
