#pragma once
// The look shared by every screen: candy colours on a deep plum backdrop.
#include "engine/core/Color.h"
#include "engine/core/Vector.h"

struct UiTheme {
    static constexpr engine::Color backdrop = engine::Color(0.13f, 0.07f, 0.17f, 0.86f);
    static constexpr engine::Color card = engine::Color(0.25f, 0.14f, 0.31f, 0.96f);
    static constexpr engine::Color cardOutline = engine::Color(0.98f, 0.55f, 0.72f, 1.f);
    static constexpr engine::Color primary = engine::Color(1.f, 0.36f, 0.54f, 1.f);
    static constexpr engine::Color secondary = engine::Color(0.36f, 0.72f, 0.98f, 1.f);
    static constexpr engine::Color positive = engine::Color(0.45f, 0.85f, 0.45f, 1.f);
    static constexpr engine::Color muted = engine::Color(0.45f, 0.38f, 0.5f, 1.f);
    static constexpr engine::Color text = engine::Color(1.f, 0.97f, 0.94f, 1.f);
    static constexpr engine::Color title = engine::Color(1.f, 0.85f, 0.35f, 1.f);
    static constexpr engine::Color bar = engine::Color(0.1f, 0.05f, 0.12f, 0.8f);
    // A button that cannot be used yet (Start before a card, Buy beyond the balance).
    static constexpr engine::Color disabledTint = engine::Color(0.42f, 0.39f, 0.45f, 0.8f);
    // The keyboard and controller focus: a lemon band with a deep plum edge, clear on every
    // button colour and on the backdrop.
    static constexpr engine::Color focus = engine::Color(1.f, 0.93f, 0.25f, 1.f);
    static constexpr engine::Color focusEdge = engine::Color(0.1f, 0.04f, 0.13f, 0.95f);
    static constexpr float buttonRadius = 28.f;
    static constexpr float cardRadius = 36.f;
    // Units of the screen (at interface scale 1) that cards keep free at the bottom centre:
    // the ad banner's strip and a gap.
    static constexpr float bannerClearance = 120.f;
    // Anchors every screen lays its widgets out from.
    static constexpr engine::Vector2 centre{0.5f, 0.5f};
    static constexpr engine::Vector2 top{0.5f, 1.f};
    static constexpr engine::Vector2 bottom{0.5f, 0.f};
    // The two buttons at the bottom of an end screen, clear of a banner ad below them: Retry
    // on the left (-endButtonsX), Main Menu on the right.
    static constexpr engine::Vector2 endButtonSize{540.f, 130.f};
    static constexpr float endButtonsX = 300.f;
    static constexpr float endButtonsY = 120.f;
    // The pause dialog's three buttons: Resume, Retry and Quit to Menu, one under the other.
    static constexpr engine::Vector2 pauseButtonSize{560.f, 120.f};
    static constexpr float pauseRetryY = -45.f;
};
