/*
 * Keeps the shared list of switched-on focusables with its version counter, and works out on
 * demand whether one can take the focus.
 */
#include "engine/ui/Focusable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAutomation.h"

namespace engine {

Focusable::~Focusable() { Leave(); }

Button* Focusable::button() const { return GetComponent<Button>(); }

bool Focusable::CanFocus() const {
    // A control without a button (a slider) is reachable while it is on and tappable.
    const Button* target = button();
    const bool pressable = !target || (target->isActiveAndEnabled() && target->interactable);
    return isActiveAndEnabled() && pressable && UiAutomation::IsTappable(scene(), gameObject());
}

void Focusable::OnEnable() {
    if (std::find(live_.begin(), live_.end(), this) == live_.end()) live_.push_back(this);
    ++version_;
}

void Focusable::OnDisable() { Leave(); }

void Focusable::Leave() {
    // Runs from both OnDisable and the destructor; the size check raises the version only for the
    // call that really removed the entry.
    const auto before = live_.size();
    std::erase(live_, this);
    if (live_.size() != before) ++version_;
}

}  // namespace engine
