#pragma once
// An icon that hops when tapped: up by a fiftieth of the screen's height and back, on real
// time so that it also plays while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/RectTransform.h"

class HopOnTap : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float tweenSeconds = 0.6f;
    static constexpr int screenHeightsPerHop = 50;

    // The hop in canvas units on the current screen: its height in pixels over 50, rounded down.
    static int HopHeight();

    void Awake() override;
    void Start() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;

private:
    engine::Ref<engine::RectTransform> rt_;
    engine::Vector2 initialPosition_{0.f, 0.f};
};
