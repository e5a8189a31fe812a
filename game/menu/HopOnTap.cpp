/*
 * Remembers the icon's resting place in Start and plays a punch tween towards a point above it on
 * each press.
 */
#include "game/menu/HopOnTap.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Screen.h"

int HopOnTap::HopHeight() { return engine::Screen::height() / screenHeightsPerHop; }

void HopOnTap::Awake() { rt_ = GetComponent<engine::RectTransform>(); }

void HopOnTap::Start() {
    if (rt_) initialPosition_ = rt_->anchoredPosition();
}

void HopOnTap::OnPointerDown(const engine::PointerEventData& /*eventData*/) {
    if (!rt_) return;
    engine::tween::Cancel(gameObject());
    // Measured from the resting y, so a tap in mid-hop aims no higher. A screen 1080 high gives
    // 21.
    const engine::Vector2 top{rt_->anchoredPosition().x,
                              initialPosition_.y + static_cast<float>(HopHeight())};
    engine::tween::AnchoredPos(*rt_, top, tweenSeconds)
        .SetEase(engine::tween::Ease::Punch)
        .SetIgnoreTimeScale();
}
