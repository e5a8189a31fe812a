/*
 * Eases the content toward the nearest element while no drag is on; the drag handlers set the flag
 * that Update reads.
 */
#include "game/menu/ScrollSnap.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

void ScrollSnap::Update() {
    if (!isDragging_) SnapToClosestElement();
}

void ScrollSnap::OnBeginDrag(const engine::PointerEventData& /*eventData*/) { isDragging_ = true; }

void ScrollSnap::OnDrag(const engine::PointerEventData& /*eventData*/) { isDragging_ = true; }

void ScrollSnap::OnEndDrag(const engine::PointerEventData& /*eventData*/) { isDragging_ = false; }

void ScrollSnap::SnapToClosestElement() {
    if (!content) return;
    const engine::Vector2 position = content->anchoredPosition();
    // At speed 10 a frame of 0.02 s covers a fifth of the remaining way; the clamp keeps a frame
    // over 0.1 s from overshooting.
    const float fraction = engine::Mathf::Clamp01(engine::Time::deltaTime() * snapSpeed);
    content->SetAnchoredPosition(engine::Mathf::Lerp(position, {TargetX(), position.y}, fraction));
}

float ScrollSnap::TargetX() const {
    const float contentX = content->anchoredPosition().x;
    float target = 0.f;
    float closest = 0.f;
    bool found = false;
    for (engine::Transform* child : content->children()) {
        const auto* element = child->gameObject().GetComponent<engine::RectTransform>();
        if (!element) continue;
        // An element is in the middle when its x and the content's cancel out. With the content at
        // -120 and elements at 0, 100 and 300 the gaps are 120, 20 and 180, so the target is -100.
        const float gap = std::fabs(contentX + element->anchoredPosition().x);
        if (found && gap >= closest) continue;  // on a tie the earlier element stays
        found = true;
        closest = gap;
        target = -element->anchoredPosition().x;
    }
    return target;
}
