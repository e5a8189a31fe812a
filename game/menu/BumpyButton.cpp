/*
 * Turns pointer events into scale tweens on the button's own object, with ScaleTo as the single
 * place that checks the button and starts the tween.
 */
#include "game/menu/BumpyButton.h"

#include "engine/tween/Tween.h"

void BumpyButton::Awake() { button_ = GetComponent<engine::Button>(); }

void BumpyButton::OnPointerDown(const engine::PointerEventData& /*eventData*/) { ScaleTo(pressedScale); }

void BumpyButton::OnPointerUp(const engine::PointerEventData& /*eventData*/) { ScaleTo(restingScale); }

void BumpyButton::OnPointerExit(const engine::PointerEventData& /*eventData*/) { ScaleTo(restingScale); }

void BumpyButton::ScaleTo(engine::Vector3 scale) {
    if (!button_ || !button_->interactable) return;
    // A quick release must replace the running squash, or two tweens would pull at the same scale.
    engine::tween::Cancel(gameObject());
    engine::tween::Scale(transform(), scale, tweenSeconds)
        .SetEase(engine::tween::Ease::OutElastic)
        .SetIgnoreTimeScale();
}
