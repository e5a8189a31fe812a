#pragma once
// A picture that swells and tips to one side when tapped, then settles back, on real time so
// that it also plays while the game is paused. Which side it tips to is drawn each tap.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/RectTransform.h"

class ScalenRotate : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float tweenSeconds = 1.f;
    static constexpr engine::Vector3 restingScale{1.f, 1.f, 0.f};
    static constexpr engine::Vector3 swollenScale{1.1f, 1.1f, 0.f};
    static constexpr float tipDegrees = 15.f;

    void Awake() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;

private:
    engine::Ref<engine::RectTransform> rt_;
};
