/*
 * Keeps two flags, pointer inside and pointer down, from the pointer callbacks, and derives the
 * state and the tint from them and interactable. Each callback that sets a flag retints at once,
 * so the colour doesn't wait for LateUpdate. Clicks go through Press, the same path game code
 * uses.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Graphic.h"

namespace engine {

void Button::Press() {
    if (!interactable || !isActiveAndEnabled()) return;
    onAnyPressed.Invoke();
    onClick.Invoke();
}

Button::State Button::state() const {
    if (!interactable) return State::Disabled;
    // Pressed needs both flags: sliding off a held button shows Normal, and sliding back on shows
    // Pressed again until the up event.
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
    // EventSystem sends nothing to inactive objects, so an exit or up event may never come to
    // clear these.
    pointerInside_ = false;
    pointerDown_ = false;
    ApplyTint();
}

// The tint follows interactable every frame, since game code sets it directly.
void Button::LateUpdate() { ApplyTint(); }

void Button::ApplyTint() {
    // Found late so the button may be added before its image.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    Graphic* graphic = targetGraphic.get();
    if (!graphic || transition != Transition::ColorTint) return;
    switch (state()) {
        case State::Normal: graphic->SetTint(colors.normalColor); break;
        case State::Highlighted: graphic->SetTint(colors.highlightedColor); break;
        case State::Pressed: graphic->SetTint(colors.pressedColor); break;
        case State::Disabled: graphic->SetTint(colors.disabledColor); break;
    }
}

void Button::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    pointerDown_ = false;
    ApplyTint();
}

void Button::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Button::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

}  // namespace engine
