/*
 * Turns the pointer input of each frame into calls on UI handlers. Process finds the top-most
 * graphic under the pointer, updates the hover chain, then runs Press, Drag and Release as the
 * input asks, and Scroll last. Handlers share one data_ record, filled before they are called.
 * Pressed, dragged and hovered objects are held through Ref between frames, since a handler may
 * destroy them. Only the instance in current_ processes input.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/Input.h"

namespace engine {

namespace {

template <class Handler>
bool HasHandler(const GameObject& object) {
    return std::any_of(object.components().begin(), object.components().end(), [](const auto& c) {
        return c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get());
    });
}

// The object itself or its nearest parent with an enabled Handler, or nullptr.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    // Inactive objects and those whose handlers are all disabled are passed over, and the search
    // goes on with the parent.
    for (GameObject* object = start; object;) {
        if (object->activeInHierarchy() && HasHandler<Handler>(*object)) return object;
        Transform* parent = object->transform().parent();
        object = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

// Calls every enabled Handler on the object. A handler may change the object (deactivate
// it, add components), so the list is copied and each component checked before its call.
template <class Handler, class Call>
bool Execute(GameObject* object, Call call) {
    if (!object || !object->activeInHierarchy()) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components()) {
        // Disabled handlers are collected too; the check comes just before each call, so one that
        // an earlier handler enables is still called.
        if (dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
    }
    bool called = false;
    for (const Ref<Component>& target : targets) {
        Component* component = target.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(component));
        called = true;
    }
    return called;
}

// Only the nearest object with a Handler gets the event; parents further up do not. That object is
// returned so the caller can remember it, or nullptr when there is none.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
    GameObject* target = FindHandler<Handler>(start);
    Execute<Handler>(target, call);
    return target;
}

// The hit object comes first and the root last; a null hit gives an empty chain.
std::vector<GameObject*> ChainUp(GameObject* hit) {
    std::vector<GameObject*> chain;
    for (GameObject* object = hit; object;) {
        chain.push_back(object);
        Transform* parent = object->transform().parent();
        object = parent ? &parent->gameObject() : nullptr;
    }
    return chain;
}

}  // namespace

EventSystem::~EventSystem() {
    if (current_ == this) current_ = nullptr;
}

namespace {

// Visits the raycast targets under the point, top-most first, until visit returns false.
template <class Visit>
void ForEachHit(const Scene& scene, Vector2 screenPoint, Visit visit) {
    std::vector<CanvasDrawItem> items;
    const std::vector<Canvas*> canvases = Canvas::CanvasesInDrawOrder(scene);
    // Walks the canvases and their items in reverse drawing order, so what is drawn last is hit
    // first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        items.clear();
        (*canvas)->CollectDrawables(items);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            const Graphic& graphic = *item->graphic;
            if (!graphic.raycastTarget) continue;
            // The part of a graphic that a mask cuts away can't be hit, so the search goes on to
            // what lies beneath it.
            if (item->clipped && !item->clip.Contains(screenPoint)) continue;
            if (graphic.ContainsScreenPoint(screenPoint) && !visit(const_cast<Graphic&>(graphic))) return;
        }
    }
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(const Scene& scene, Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    ForEachHit(scene, screenPoint, [&hits](Graphic& graphic) {
        hits.push_back(&graphic);
        return true;
    });
    return hits;
}

GameObject* EventSystem::RaycastTop(const Scene& scene, Vector2 screenPoint) {
    GameObject* top = nullptr;
    ForEachHit(scene, screenPoint, [&top](Graphic& graphic) {
        top = &graphic.gameObject();
        return false;
    });
    return top;
}

void EventSystem::OnEnable() {
    // The first one enabled becomes current; another enabled meanwhile stays idle.
    if (!current_) current_ = this;
    // Without this the first delta would span all the movement since the position was last stored.
    lastPosition_ = Input::pointerPosition();
}

void EventSystem::OnDisable() {
    ClearPointerState();
    if (current_ == this) current_ = nullptr;
}

void EventSystem::Update() {
    if (current_ == this) Process();
}

void EventSystem::Process() {
    const Vector2 position = Input::pointerPosition();
    data_.position = position;
    data_.delta = position - lastPosition_;
    data_.scrollDelta = Input::scrollDelta();
    lastPosition_ = position;

    GameObject* hit = RaycastTop(scene(), position);
    data_.hovered = hit;
    const bool pressed = Input::pointerPressedThisFrame();
    const bool released = Input::pointerReleasedThisFrame();
    const bool held = Input::pointerHeld();
    const bool touch = Input::pointerIsTouch();

    // A touch that is not down hovers over nothing, though its last position may still lie on a
    // graphic.
    UpdateHover(touch && !held && !pressed && !released ? nullptr : hit);
    // Release must come first here, as it clears the press state that Press sets up. A press and
    // release within one frame without held takes the other branch and still clicks.
    if (pressed && released && held) {
        // An earlier press ended and a new one began within the frame.
        Release(hit);
        Press(hit);
    } else {
        if (pressed) Press(hit);
        // Drag also runs in the frame of the release, so the last movement reaches the target
        // before the drag ends.
        if (held || released) Drag();
        if (released) Release(hit);
    }
    if (data_.scrollDelta != Vector2(0.f)) Scroll(hit);
    // Lifting the finger leaves every hovered object, after the up and click calls have run.
    if (touch && released) UpdateHover(nullptr);
}

// Compares the old chain with the new one and calls only the objects that differ. Moving from one
// child to its sibling exits the first and enters the second, while their common parent hears
// nothing. Exits run from the innermost object outwards, enters from the outermost inwards.
void EventSystem::UpdateHover(GameObject* hit) {
    const std::vector<GameObject*> chain = ChainUp(hit);
    const auto inChain = [&chain](GameObject* object) {
        return std::find(chain.begin(), chain.end(), object) != chain.end();
    };
    std::vector<GameObject*> old;
    for (const Ref<GameObject>& ref : hoverChain_) {
        if (GameObject* object = ref.get()) old.push_back(object);
    }
    for (GameObject* object : old) {
        if (!inChain(object)) {
            Execute<IPointerExitHandler>(object, [this](IPointerExitHandler& h) { h.OnPointerExit(data_); });
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (std::find(old.begin(), old.end(), *it) == old.end()) {
            Execute<IPointerEnterHandler>(*it, [this](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
        }
    }
    hoverChain_.assign(chain.begin(), chain.end());
    hovered_ = hit;
}

void EventSystem::Press(GameObject* hit) {
    data_.pressPosition = data_.position;
    data_.dragging = false;
    dragging_ = false;
    eligibleForClick_ = true;
    GameObject* target = ExecuteHierarchy<IPointerDownHandler>(
        hit, [this](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    // An object that handles clicks but not presses must still be remembered, or Release would
    // find no press to match and never click it.
    if (!target) target = FindHandler<IPointerClickHandler>(hit);
    pressed_ = target;
    data_.pressed = target;
    // May differ from the pressed object, as with a button inside a scroll view; Drag settles
    // which of the two keeps the pointer.
    dragTarget_ = FindHandler<IDragHandler>(hit);
}

void EventSystem::Drag() {
    GameObject* target = dragTarget_.get();
    if (!target) return;
    bool began = false;
    // Measured from the press position, not per frame, so a slow drag adds up. With a threshold of
    // 10, a press at (0, 0) becomes a drag at (6, 8).
    if (!dragging_ && glm::distance(data_.position, data_.pressPosition) >= dragThreshold) {
        dragging_ = true;
        data_.dragging = true;
        began = true;
        Execute<IBeginDragHandler>(target, [this](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
    if (!dragging_) return;
    if (pressed_.get() != target) {
        // Dragging something else (a scroll view under a button) cancels the press.
        Execute<IPointerUpHandler>(pressed_.get(), [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        pressed_.reset();
        data_.pressed = nullptr;
        eligibleForClick_ = false;
    }
    // The frame that begins the drag reports it even with no movement; later frames only when the
    // pointer moved. The target is read again because the handlers above may have destroyed it.
    if (began || data_.delta != Vector2(0.f)) {
        Execute<IDragHandler>(dragTarget_.get(), [this](IDragHandler& h) { h.OnDrag(data_); });
    }
}

void EventSystem::Release(GameObject* hit) {
    GameObject* press = pressed_.get();
    Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // A click needs the release to lead to the same object as the press. Pressing a button's label
    // and releasing on its icon still clicks, since both lead up to the button.
    if (press && eligibleForClick_ && FindHandler<IPointerClickHandler>(hit) == press) {
        Execute<IPointerClickHandler>(press, [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    }
    if (dragging_) {
        Execute<IEndDragHandler>(dragTarget_.get(), [this](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    // Cleared only after the calls above, so that the handlers still see the pressed object and
    // the drag flag in data_.
    pressed_.reset();
    dragTarget_.reset();
    dragging_ = false;
    eligibleForClick_ = false;
    data_.pressed = nullptr;
    data_.dragging = false;
}

void EventSystem::Scroll(GameObject* hit) {
    ExecuteHierarchy<IScrollHandler>(hit, [this](IScrollHandler& h) { h.OnScroll(data_); });
}

// Forgets the press, drag and hover without calling any handler.
void EventSystem::ClearPointerState() {
    pressed_.reset();
    dragTarget_.reset();
    hovered_.reset();
    hoverChain_.clear();
    dragging_ = false;
    eligibleForClick_ = false;
    data_ = PointerEventData();
}

}  // namespace engine
