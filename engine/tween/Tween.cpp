/*
 * Describes each animation as a TweenSystem::Property, a target with a read and a write over four
 * float channels, and hands it to the current TweenSystem, which calls them in later frames.
 * Tweens of a component go through StartOn, which wraps its getter and setter; Value and
 * DelayedCall build their property directly. Both ways end in Start, which wraps the id from Add
 * in a handle.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {
namespace {

// Without a system the result is an empty handle, whose setters do nothing, so callers can chain
// settings without checking it.
TweenHandle Start(GameObject& owner, TweenSystem::Property property, float seconds,
                  std::function<void()> onComplete = {}) {
    TweenSystem* system = TweenSystem::Current();
    if (!system) {
        Log::Error("A tween was started while no engine runs; it is ignored.");
        return {};
    }
    return TweenHandle(system->Add(owner, std::move(property), seconds, std::move(onComplete)));
}

// Unused channels stay 0 at both start and target, so they interpolate to 0 and the writers ignore
// them.
Channels FromNumber(float value) { return {value, 0.f, 0.f, 0.f}; }
Channels FromVector(Vector2 v) { return {v, 0.f, 0.f}; }
Channels FromVector(Vector3 v) { return {v, 0.f}; }

// Every property tween: read and write turn the component's value into channels and back.
template <class T, class Read, class Write>
TweenHandle StartOn(T& component, Channels to, float seconds, Read read, Write write, bool relative = false) {
    // The component itself is the target, so its death ends the tween even if its GameObject lives
    // on. TweenSystem checks that Ref before it calls read or write.
    T* target = &component;  // used only while the Ref in the property is alive
    TweenSystem::Property property{
        Ref<Object>(target),
        [target, read] { return read(*target); },
        [target, write](Channels value) { write(*target, value); },
        to,
        relative,
    };
    return Start(component.gameObject(), std::move(property), seconds);
}

}  // namespace

TweenHandle Move(Transform& transform, Vector3 to, float seconds) {
    return StartOn(
        transform, FromVector(to), seconds, [](const Transform& t) { return FromVector(t.position()); },
        [](Transform& t, Channels v) { t.SetPosition(Vector3(v)); });
}

TweenHandle MoveLocal(Transform& transform, Vector3 to, float seconds) {
    return StartOn(
        transform, FromVector(to), seconds, [](const Transform& t) { return FromVector(t.localPosition()); },
        [](Transform& t, Channels v) { t.SetLocalPosition(Vector3(v)); });
}

TweenHandle Scale(Transform& transform, Vector3 to, float seconds) {
    return StartOn(
        transform, FromVector(to), seconds, [](const Transform& t) { return FromVector(t.localScale()); },
        [](Transform& t, Channels v) { t.SetLocalScale(Vector3(v)); });
}

// The final true makes the target relative: the angle read at the start of the run is added to it.
// From 30, a turn of 370 runs to 400, not just to 40.
TweenHandle RotateZ(Transform& transform, float degrees, float seconds) {
    // The tween counts the angle itself; the transform may wrap what it stores to [0, 360).
    return StartOn(
        transform, FromNumber(degrees), seconds,
        [](const Transform& t) { return FromNumber(t.localEulerAngles().z); },
        [](Transform& t, Channels v) {
            // The angles are read again on each write, so changes made to x and y during the run
            // survive.
            Vector3 euler = t.localEulerAngles();
            euler.z = v.x;
            t.SetLocalEulerAngles(euler);
        },
        true);
}

TweenHandle Alpha(Graphic& graphic, float to, float seconds) {
    return StartOn(
        graphic, FromNumber(to), seconds, [](const Graphic& g) { return FromNumber(g.alpha()); },
        [](Graphic& g, Channels v) { g.SetAlpha(v.x); });
}

TweenHandle Fill(Image& image, float to, float seconds) {
    return StartOn(
        image, FromNumber(to), seconds, [](const Image& i) { return FromNumber(i.fillAmount); },
        [](Image& i, Channels v) { i.fillAmount = v.x; });
}

TweenHandle AnchoredPos(RectTransform& rect, Vector2 to, float seconds) {
    return StartOn(
        rect, FromVector(to), seconds,
        [](const RectTransform& r) { return FromVector(r.anchoredPosition()); },
        [](RectTransform& r, Channels v) { r.SetAnchoredPosition(Vector2(v)); });
}

TweenHandle Value(GameObject& owner, float from, float to, float seconds,
                  std::function<void(float)> onUpdate) {
    // No component is read here: the start is the fixed from, whatever the delay, and the owner
    // doubles as the target.
    TweenSystem::Property property{
        Ref<Object>(owner),
        [from] { return FromNumber(from); },
        [onUpdate = std::move(onUpdate)](Channels value) {
            // Calling an empty std::function would throw.
            if (onUpdate) onUpdate(value.x);
        },
        FromNumber(to),
    };
    return Start(owner, std::move(property), seconds);
}

TweenHandle DelayedCall(GameObject& owner, float seconds, std::function<void()> call) {
    // With neither read nor write, Add puts the entry in a DueQueue instead of stepping it every
    // frame. The call is stored as the completion callback, so SetOnComplete on the returned
    // handle replaces it.
    return Start(owner, TweenSystem::Property{Ref<Object>(owner)}, seconds, std::move(call));
}

void Cancel(GameObject& object) {
    // Cancelling only marks the entries as ended; their slots are freed at the end of AfterUpdate,
    // so a tween's callback may cancel its own object.
    if (TweenSystem* system = TweenSystem::Current()) system->Cancel(object);
}

bool IsTweening(const GameObject& object) {
    TweenSystem* system = TweenSystem::Current();
    return system && system->IsTweening(object);
}

}  // namespace engine::tween
