#pragma once
// Button: a control that raises onClick when tapped or clicked while interactable.
// Its colour transition tints the target graphic (by default the Image on the same object):
// normal, highlighted (pointer over it), pressed (held down on it), disabled (not
// interactable). A non-interactable button still catches the pointer but does not click.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor = Color(0.96f, 0.96f, 0.96f, 1.f);
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1.f);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
};

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerClickHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    // Authored
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Tinted graphic; the Image (or other Graphic) on the same object when left empty.
    Ref<Graphic> targetGraphic;

    UiEvent<> onClick;
    // Raised before onClick by every button's press (a tap sound listens).
    static inline Event<> onAnyPressed;

    // Raises onClick as a click would, when interactable and active.
    void Press();
    State state() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

private:
    void ApplyTint();

    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
