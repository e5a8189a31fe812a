#pragma once
// Focusable: puts the Button (or another control, such as a slider) on the same object within
// reach of the keyboard and a game controller. FocusNavigator moves its focus frame among the focusable
// buttons that a tap could reach at the moment (interactable, active, and not covered by a dialog or clipped
// away), so every screen and dialog joins by adding this component to its buttons.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Button;
class Scene;

class Focusable : public Component {
public:
    // Authored
    // Back (Esc, or B on a controller) presses this button while it can be reached: the Back
    // or Close button of a dialog, Resume on the pause panel.
    bool isBack = false;
    // The focus goes here first when a screen opens (Play on the menu); without one, to the
    // first button in reading order.
    bool isDefault = false;

    ~Focusable() override;

    Button* button() const;
    // The button, when there is one, is enabled and interactable, and a tap on the object's
    // centre would reach it.
    bool CanFocus() const;

    // The focusable components that are switched on, in the order they were switched on.
    static const std::vector<Focusable*>& Live() { return live_; }
    // Changes whenever one is switched on or off, so a navigator knows when a screen changed.
    static unsigned version() { return version_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Leave();

    static inline std::vector<Focusable*> live_;
    static inline unsigned version_ = 0;
};

}  // namespace engine
