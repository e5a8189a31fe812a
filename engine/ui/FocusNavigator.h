#pragma once
// FocusNavigator: drives the UI from the keyboard and a game controller. It keeps one
// focused button among the Focusable ones a tap could reach now and draws a frame around it;
// arrows, the d-pad or the stick move the focus to the nearest reachable button in that
// direction (SpatialNavigation), Enter or A presses it, Esc or B presses the reachable back
// button (Focusable::isBack) or, when there is none, raises onBackUnhandled (a running
// game pauses on it). Put one beside the scene's EventSystem; it works in real time, so
// it also works while the game is paused.
//
// The frame shows once the player navigates (the first command only shows where the focus
// is) and hides on the next press of the pointer, so tapping players never see it. When
// the focused button goes out of reach (its screen closed, a dialog covered it), the focus
// goes back to the last focused button that is within reach again and still on screen (a
// closed dialog's opener), else to the screen's default button, else to the first in
// reading order.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/NavigationInput.h"
#include "engine/ui/Rect.h"

namespace engine {

class Focusable;
class GameObject;
class RectTransform;

class FocusNavigator : public Component {
public:
    // Authored: the look of the frame, in canvas units (the 1920 x 1080 reference). A bright
    // band of frameWidth with a darker edge of edgeWidth on both sides, framePadding clear of
    // the button, drawn over every canvas.
    Color frameColor = Color::white();
    Color edgeColor = Color(0.f, 0.f, 0.f, 0.7f);
    float frameWidth = 10.f;
    float edgeWidth = 4.f;
    float framePadding = 8.f;
    float cornerRadius = 40.f;
    int frameSortingOrder = 1000;

    // Raised when Back was pressed and no back button was within reach.
    static inline Event<> onBackUnhandled;

    ~FocusNavigator() override;

    // The first live navigator, or nullptr.
    static FocusNavigator* current();

    // The focused button's object (nullptr when none is reachable).
    GameObject* focused() const;
    bool isFrameShown() const;
    // The frame's outer edge on the screen, in pixels (empty while hidden).
    Rect frameScreenRect() const;
    // Focuses this object's Focusable button and shows the frame, when it can be focused.
    bool Focus(GameObject& object);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Handle(NavigationCommand command);
    // The reachable focusable buttons of this scene.
    std::vector<Focusable*> Reachable() const;
    // Makes sure a reachable button has the focus while the frame shows.
    void KeepFocus();
    void ChooseFocus();
    void Move(MoveDirection direction);
    void PressFocused();
    bool PressBack();
    void SetFocus(Focusable* target);
    void PlaceFrame();
    void BuildFrame();

    NavigationInput input_;
    bool shown_ = false;
    Ref<Focusable> focus_;
    // Buttons focused before, the latest last (dropped when their screen closes).
    std::vector<Ref<Focusable>> history_;
    // When the focus was last looked for in vain: the Focusable version and real time then.
    unsigned searchedVersion_ = 0;
    float searchedAt_ = -1.f;
    Ref<RectTransform> frame_;

    static inline std::vector<FocusNavigator*> live_;
};

}  // namespace engine
