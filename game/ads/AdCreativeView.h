#pragma once
// AdCreativeView: lays a house ad out in a rectangle of the canvas: its background drawing
// stretched over the rectangle, the game sprites it names drawn at their places, and its title
// line as text in its title box (the drawings hold no text). A click anywhere on it opens the
// ad's web page: the caller's onClick.
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/stats/AdsData.h"
#include "game/widgets/UiFactory.h"

class AdCreativeView {
public:
    AdCreativeView() = delete;

    // The creative under parent, filling it; returns its button (named buttonName).
    static engine::Button& Build(UiFactory& ui, engine::RectTransform& parent, const AdCreative& creative,
                                 engine::Vector2 size, const std::string& buttonName,
                                 std::function<void()> onClick);
    // A small "Test Ad" badge, as test units show: at the corner `anchor` of the creative,
    // `height` canvas units tall.
    static void AddTestBadge(UiFactory& ui, engine::RectTransform& creative, engine::Vector2 anchor,
                             float height);
};
