/*
 * Refits an interface rect to its parent when the object is enabled and again in every late
 * update, so a resized parent or a changed scale needs no event. Awake records the laid-out
 * position first, because fitting overwrites it. Fit skips objects without a parent rect or with
 * an empty parent, then applies the card or the page rule.
 */
#include "game/widgets/ScreenFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void ScreenFit::Awake() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform()))
        authoredPosition_ = rect->anchoredPosition();
}

void ScreenFit::OnEnable() { Fit(); }

void ScreenFit::LateUpdate() { Fit(); }

void ScreenFit::Fit() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect || !rect->parentRect()) return;
    const engine::Vector2 room = rect->parentRect()->rect().size();
    if (room.x <= 0.f || room.y <= 0.f) return;
    if (mode == Mode::Card) {
        FitCard(*rect, room);
    } else {
        FitPage(*rect, room);
    }
}

void ScreenFit::FitCard(engine::RectTransform& rect, engine::Vector2 room) {
    const engine::Vector2 size = rect.rect().size();
    if (size.x <= 0.f || size.y <= 0.f) return;
    // The free space, measured from the parent's centre.
    const float bottom = -room.y * 0.5f + bottomClearance * ReferenceUnit(rect);
    const float top = room.y * 0.5f - margin;
    const float side = room.x * 0.5f - margin;
    const engine::Vector2 at = authoredPosition_;
    const bool fits = at.x - size.x * 0.5f >= -side && at.x + size.x * 0.5f <= side &&
                      at.y - size.y * 0.5f >= bottom && at.y + size.y * 0.5f <= top;
    if (fits) {
        SetScale(rect, 1.f);
        rect.SetAnchoredPosition(at);
        return;
    }
    // In a 1920 x 1080 parent with margin 20 and no clearance, an 800 x 1200 card gets min(1880 /
    // 800, 1060 / 1200), about 0.88, and sits at y = -10.
    const float scale = std::clamp(std::min(2.f * side / size.x, (top - bottom) / size.y), 0.01f, 1.f);
    SetScale(rect, scale);
    rect.SetAnchoredPosition({0.f, (top + bottom) * 0.5f});
}

void ScreenFit::FitPage(engine::RectTransform& rect, engine::Vector2 room) {
    // A 960 x 1080 parent with a 1920 x 1080 minimum gives 0.5: the page becomes 1920 x 2160
    // units, which at half size cover the parent exactly.
    const float scale = std::clamp(std::min(room.x / minimumSize.x, room.y / minimumSize.y), 0.01f, 1.f);
    SetScale(rect, scale);
    // Stretched over the parent: the size beyond the anchors' is what the scale takes away.
    rect.SetSizeDelta(room / scale - room);
    rect.SetAnchoredPosition({0.f, 0.f});
}

float ScreenFit::ReferenceUnit(const engine::RectTransform& rect) {
    // Pixels per unit of the screen at interface scale 1, and of the parent as drawn.
    const engine::Canvas* canvas = nullptr;
    for (const engine::Transform* t = &rect; t && !canvas; t = t->parent())
        canvas = t->gameObject().GetComponent<engine::Canvas>();
    const engine::RectTransform* parent = rect.parentRect();
    const float parentWidth = parent->rect().width;
    if (!canvas || parentWidth <= 0.f) return 1.f;
    // With scale factor and interface scale both 1.5 and a parent drawn at 1.5 pixels per unit,
    // the result is 1 / 1.5, so a clearance of 120 takes 80 parent units.
    const float referencePixels = canvas->scaleFactor() / canvas->interfaceScale();
    const float parentPixels = parent->GetWorldBounds().width / parentWidth;
    return parentPixels > 0.f ? referencePixels / parentPixels : 1.f;
}

void ScreenFit::SetScale(engine::RectTransform& rect, float scale) {
    const engine::Vector3 wanted(scale, scale, 1.f);
    if (rect.localScale() != wanted) rect.SetLocalScale(wanted);
}
