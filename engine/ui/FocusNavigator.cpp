/*
 * Turns one navigation command per frame into a focus move, a button press or a back action, then
 * lays a frame over the focused control. Update polls the command and passes it to Handle, which
 * repairs a lost focus through KeepFocus before it moves or presses; PlaceFrame then follows from
 * LateUpdate. Reachability is asked afresh through Focusable::CanFocus rather than stored, so
 * focus_ may point at something that has since been covered. shown_ is kept apart from focus_: a
 * pointer press clears the first and leaves the second, with history_, for the next command.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/IMoveHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// How many earlier buttons are remembered to come back to.
constexpr size_t kHistoryLength = 16;
// While nothing is within reach (a panel still sliding in), the search is tried again this
// often in real time, besides whenever a button is switched on or off.
constexpr float kSearchInterval = 0.25f;

RectTransform* RectOf(const Focusable& focusable) {
    return dynamic_cast<RectTransform*>(&focusable.transform());
}

// An object without a RectTransform gives an empty rectangle instead of failing.
Rect ScreenRect(const Focusable& focusable) {
    const RectTransform* rect = RectOf(focusable);
    return rect ? rect->GetWorldBounds() : Rect{};
}

// Stretches an image over its parent with zero offsets. It must not be a raycast target: the frame
// is drawn over the button and would otherwise take the pointer's hit itself.
Image& Ring(Scene& scene, const std::string& name, Transform& parent, Color color) {
    auto& rect = *scene.CreateGameObjectWith<RectTransform>(name, &parent).GetComponent<RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetOffsetMin({0.f, 0.f});
    rect.SetOffsetMax({0.f, 0.f});
    auto& image = rect.gameObject().AddComponent<Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

}  // namespace

// live_ holds raw pointers, so the entry has to go before the object does.
FocusNavigator::~FocusNavigator() { std::erase(live_, this); }

FocusNavigator* FocusNavigator::current() { return live_.empty() ? nullptr : live_.front(); }

GameObject* FocusNavigator::focused() const { return focus_ ? &focus_->gameObject() : nullptr; }

bool FocusNavigator::isFrameShown() const { return frame_ && frame_->gameObject().activeSelf(); }

Rect FocusNavigator::frameScreenRect() const { return isFrameShown() ? frame_->GetWorldBounds() : Rect{}; }

// Refuses without changing anything when the object cannot take the focus. The frame is placed at
// once, so isFrameShown and frameScreenRect are already right when this returns.
bool FocusNavigator::Focus(GameObject& object) {
    auto* target = object.GetComponent<Focusable>();
    if (!target || !target->CanFocus()) return false;
    shown_ = true;
    SetFocus(target);
    PlaceFrame();
    return true;
}

void FocusNavigator::Awake() {
    if (std::find(live_.begin(), live_.end(), this) == live_.end()) live_.push_back(this);
    BuildFrame();
}

void FocusNavigator::BuildFrame() {
    // Its own canvas, drawn after every other one and catching no taps.
    auto& root = scene().CreateGameObjectWith<RectTransform>("FocusFrameCanvas");
    root.AddComponent<Canvas>().sortingOrder = frameSortingOrder;
    auto& frame = *scene()
                       .CreateGameObjectWith<RectTransform>("FocusFrame", &root.transform())
                       .GetComponent<RectTransform>();
    // The edge is created first so that the band, a later sibling, draws on top of it. With the
    // defaults the edge is 10 + 2 * 4 = 18 wide and the band 10 wide, inset by 4, which leaves 4
    // of dark edge on both sides. The band's radius shrinks by the same inset, 40 - 4 = 36, so the
    // corners stay parallel.
    Image& edge = Ring(scene(), "Edge", frame, edgeColor);
    edge.borderWidth = frameWidth + 2.f * edgeWidth;
    edge.cornerRadius = cornerRadius;
    Image& band = Ring(scene(), "Band", frame, frameColor);
    band.borderWidth = frameWidth;
    band.cornerRadius = cornerRadius - edgeWidth;
    auto& bandRect = *band.GetComponent<RectTransform>();
    bandRect.SetOffsetMin({edgeWidth, edgeWidth});
    bandRect.SetOffsetMax({-edgeWidth, -edgeWidth});
    frame_ = frame;
    frame.gameObject().SetActive(false);
}

void FocusNavigator::Update() {
    // Only the first live navigator polls, so two of them never act on the same key press.
    if (current() != this) return;
    // A tap or a click: the player is on the pointer now.
    if (Input::pointerPressedThisFrame()) shown_ = false;
    // Entries of closed screens are dropped here, so a screen opened again later starts from its
    // default button and not from an old focus.
    std::erase_if(history_,
                  [](const Ref<Focusable>& f) { return !f || !f->gameObject().activeInHierarchy(); });
    // Runs after the pointer check, so a move or submit in the same frame as a tap brings the
    // frame back.
    Handle(input_.Poll(Time::unscaledDeltaTime()));
}

void FocusNavigator::Handle(NavigationCommand command) {
    // Back works whether or not the frame is shown, and does not make it appear.
    if (command == NavigationCommand::Back) {
        if (!PressBack()) onBackUnhandled.Invoke();
        return;
    }
    if (command == NavigationCommand::None) {
        if (shown_) KeepFocus();
        return;
    }
    if (!shown_) {
        // The first command only shows where the focus is.
        shown_ = true;
        // Cancels the retry delay, so the first command searches at once even if a search failed a
        // moment ago.
        searchedAt_ = -1.f;
        KeepFocus();
        return;
    }
    // The focused button may have gone out of reach since the last frame; the command should act
    // on its replacement.
    KeepFocus();
    if (command == NavigationCommand::Submit) {
        PressFocused();
    } else if (const auto direction = NavigationInput::MoveOf(command)) {
        Move(*direction);
    }
}

// Live() spans all scenes, hence the scene check. The result keeps the order in which the controls
// were switched on, which PressBack relies on.
std::vector<Focusable*> FocusNavigator::Reachable() const {
    std::vector<Focusable*> out;
    for (Focusable* focusable : Focusable::Live()) {
        if (&focusable->scene() == &scene() && focusable->CanFocus()) out.push_back(focusable);
    }
    return out;
}

void FocusNavigator::KeepFocus() {
    if (focus_ && focus_->CanFocus()) return;
    const float now = Time::unscaledTime();
    // Limits repeated failing searches. After a failure at 5.0 s the next search waits until 5.25
    // s, unless the version shows that a focusable was switched on or off before then.
    const bool tried =
        searchedAt_ >= 0.f && searchedVersion_ == Focusable::version() && now - searchedAt_ < kSearchInterval;
    if (tried) return;
    ChooseFocus();
    if (focus_) {
        searchedAt_ = -1.f;
    } else {
        searchedVersion_ = Focusable::version();
        searchedAt_ = now;
    }
}

// Tries the history from the latest entry back, then a default button, then the first by position.
// With no candidate the focus is cleared, which KeepFocus records as a failed search.
void FocusNavigator::ChooseFocus() {
    const std::vector<Focusable*> reachable = Reachable();
    const auto within = [&reachable](const Focusable* f) {
        return std::find(reachable.begin(), reachable.end(), f) != reachable.end();
    };
    for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
        if (within(it->get())) {
            // SetFocus edits history_ and may invalidate the iterator, so the loop has to end
            // right here.
            SetFocus(it->get());
            return;
        }
    }
    const auto preferred =
        std::find_if(reachable.begin(), reachable.end(), [](const Focusable* f) { return f->isDefault; });
    if (preferred != reachable.end()) {
        SetFocus(*preferred);
        return;
    }
    std::vector<Rect> rects;
    for (const Focusable* f : reachable) rects.push_back(ScreenRect(*f));
    const std::optional<size_t> first = SpatialNavigation::First(rects);
    SetFocus(first ? reachable[*first] : nullptr);
}

void FocusNavigator::Move(MoveDirection direction) {
    if (!focus_) return;
    // The focused control gets the direction first; when OnMove returns true it has used it up,
    // and the focus stays.
    if (auto* control = focus_->gameObject().GetComponent<IMoveHandler>();
        control && control->OnMove(direction))
        return;
    std::vector<Focusable*> others = Reachable();
    std::erase(others, focus_.get());
    // Built in the order of others, so that the index returned by Next picks the matching control.
    // With no result the focus stays where it is.
    std::vector<Rect> rects;
    for (const Focusable* f : others) rects.push_back(ScreenRect(*f));
    if (const std::optional<size_t> next = SpatialNavigation::Next(ScreenRect(*focus_), direction, rects)) {
        SetFocus(others[*next]);
    }
}

void FocusNavigator::PressFocused() {
    if (!focus_) return;
    // A focused control without a button ignores Submit.
    if (Button* button = focus_->button()) button->Press();
}

bool FocusNavigator::PressBack() {
    // Dialogs cover what lies below them, so normally one back button is within reach; the
    // one switched on last belongs to the dialog opened last.
    const std::vector<Focusable*> reachable = Reachable();
    // Searches from the end because the control switched on last stands last.
    const auto back =
        std::find_if(reachable.rbegin(), reachable.rend(), [](const Focusable* f) { return f->isBack; });
    if (back == reachable.rend()) return false;
    (*back)->button()->Press();
    return true;
}

void FocusNavigator::SetFocus(Focusable* target) {
    if (focus_ == target) return;
    if (focus_) {
        // Removing the old entry before adding it keeps each control in the history once, latest
        // last: with history A, B and focus A, moving to C leaves B, A. Past 16 entries the oldest
        // is dropped.
        std::erase(history_, focus_);
        history_.push_back(focus_);
        if (history_.size() > kHistoryLength) history_.erase(history_.begin());
    }
    focus_ = target;
}

// Placing it again here lets the frame follow a button that moves, and hides it when the button
// goes out of reach.
void FocusNavigator::LateUpdate() { PlaceFrame(); }

void FocusNavigator::PlaceFrame() {
    if (!frame_) return;
    const bool show = shown_ && focus_ && focus_->CanFocus();
    if (frame_->gameObject().activeSelf() != show) frame_->gameObject().SetActive(show);
    if (!show) return;
    const auto* canvas = frame_->parent() ? frame_->parent()->gameObject().GetComponent<Canvas>() : nullptr;
    // Bounds are in screen pixels but the size delta is in canvas units, so the size is divided by
    // the scale. A button 200 pixels wide at scale 2 gives 100, plus a margin of 8 + 10 + 2 * 4 =
    // 26 on both sides: 152. A missing or zero scale counts as 1, which avoids dividing by zero.
    const float scale = canvas && canvas->scaleFactor() > 0.f ? canvas->scaleFactor() : 1.f;
    const Rect target = ScreenRect(*focus_);
    const float margin = framePadding + frameWidth + 2.f * edgeWidth;
    frame_->SetSizeDelta(target.size() / scale + Vector2(2.f * margin));
    frame_->SetPosition(Vector3(target.center(), 0.f));
}

}  // namespace engine
