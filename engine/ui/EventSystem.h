#pragma once
// EventSystem: turns the primary pointer of Input into pointer events on UI objects.
// Put one on an object of each scene, created before the game's components so that it runs
// first in each frame's Update. The first enabled one is current(); only it works.
//
// Each frame it finds the top-most raycast target under the pointer: the last enabled
// Graphic with raycastTarget in drawing order (canvases by sortingOrder, then hierarchy
// order, later siblings on top), on an active object, inside every RectMask2D above it.
// The events go to components implementing the handler interfaces:
//   enter / exit   every object from the hit up through its parents, as the pointer comes
//                  and goes (a finger has no hover: exits follow its release)
//   down           the hit object or its nearest parent with an IPointerDownHandler
//   up             the object that took the press
//   click          the same object, when the pointer is released over it (no click after the
//                  press turned into a drag of another object)
//   begin drag / drag / end drag   the hit object at the press or its nearest parent with an
//                  IDragHandler, once the pointer moved dragThreshold pixels
//   scroll         the hit object or its nearest parent with an IScrollHandler
// Every enabled handler component on the chosen object gets the call.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;
class Scene;

class EventSystem : public Component {
public:
    // Authored
    // Pixels the pointer must move from the press before a drag begins.
    float dragThreshold = 10.f;

    ~EventSystem() override;

    static EventSystem* current() { return current_; }

    // The graphics under a screen point that catch the pointer, top-most first.
    static std::vector<Graphic*> RaycastAll(const Scene& scene, Vector2 screenPoint);
    // The object of the top-most raycast target under the point, or nullptr.
    static GameObject* RaycastTop(const Scene& scene, Vector2 screenPoint);
    // The pointer is over a raycast target (the game ignores such presses for steering).
    bool IsPointerOverGameObject() const { return static_cast<bool>(hovered_); }
    // The object that took the current press, or nullptr.
    GameObject* pressedObject() const { return pressed_.get(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Process();
    void UpdateHover(GameObject* hit);
    void Press(GameObject* hit);
    void Drag();
    void Release(GameObject* hit);
    void Scroll(GameObject* hit);
    void ClearPointerState();

    static inline EventSystem* current_ = nullptr;

    PointerEventData data_;
    Ref<GameObject> hovered_;
    std::vector<Ref<GameObject>> hoverChain_;
    Ref<GameObject> pressed_;
    Ref<GameObject> dragTarget_;
    bool eligibleForClick_ = false;
    bool dragging_ = false;
    Vector2 lastPosition_{0.f, 0.f};
};

}  // namespace engine
