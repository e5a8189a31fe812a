/*
 * Moves its own rect upwards a little each frame, scaled by the frame time so that the speed does
 * not depend on the frame rate.
 */
#include "game/menu/CreditsScroller.h"

#include "engine/core/Time.h"

void CreditsScroller::Awake() { rt_ = GetComponent<engine::RectTransform>(); }

void CreditsScroller::OnEnable() {
    if (rt_) rt_->SetAnchoredPosition({rt_->anchoredPosition().x, 0.f});
}

void CreditsScroller::Update() {
    if (!rt_) return;
    const engine::Vector2 position = rt_->anchoredPosition();
    rt_->SetAnchoredPosition({position.x, position.y + scrollSpeed * engine::Time::deltaTime()});
}
