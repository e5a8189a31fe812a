#pragma once
// A button that squashes under the finger (wider and flatter) and springs back when the
// finger lifts or slides off, on real time so that it also plays while the game is paused.
// A button that is not interactable does not move.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

class BumpyButton : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler {
public:
    static constexpr float tweenSeconds = 0.6f;
    static constexpr engine::Vector3 pressedScale{1.1f, 0.9f, 0.f};
    static constexpr engine::Vector3 restingScale{1.f, 1.f, 0.f};

    void Awake() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnPointerExit(const engine::PointerEventData& eventData) override;

private:
    void ScaleTo(engine::Vector3 scale);

    engine::Ref<engine::Button> button_;
};
