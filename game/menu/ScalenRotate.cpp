/*
 * Restarts a punch of the scale and one of the tilt from the resting pose on a press.
 */
#include "game/menu/ScalenRotate.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

void ScalenRotate::Awake() { rt_ = GetComponent<engine::RectTransform>(); }

void ScalenRotate::OnPointerDown(const engine::PointerEventData& /*eventData*/) {
    if (!rt_) return;
    // A tap during a running tween would otherwise start from a half-swollen pose and settle back
    // to that.
    engine::tween::Cancel(gameObject());
    rt_->SetLocalScale(restingScale);
    engine::tween::Scale(*rt_, swollenScale, tweenSeconds)
        .SetEase(engine::tween::Ease::Punch)
        .SetIgnoreTimeScale();
    rt_->SetLocalEulerAngles({0.f, 0.f, 0.f});
    const float side = engine::Random::Range(-1.f, 1.f) >= 0.f ? tipDegrees : -tipDegrees;
    engine::tween::RotateZ(*rt_, side, tweenSeconds).SetEase(engine::tween::Ease::Punch).SetIgnoreTimeScale();
}
