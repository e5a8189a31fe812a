#pragma once
// Component: a behaviour attached to a GameObject. Override the lifecycle virtuals:
//   Awake        at creation (right after instantiation if active, else at first activation)
//   OnEnable     each time it becomes active and enabled; OnDisable when it stops being so
//   Start        once, before its first Update
//   Update / LateUpdate   every frame; FixedUpdate every physics step (a component with
//                         nothing to do may sleep out of the Update pass until woken)
//   OnTriggerEnter2D      when a trigger contact with another collider begins
//   OnDestroy    at destruction (only if it was awoken)
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider2D;

// Identifies a routine started by StartCoroutine, for StopCoroutine.
struct RoutineId {
    unsigned long long value = 0;
    explicit operator bool() const { return value != 0; }
};

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, its object active in the hierarchy, and not queued for destruction.
    bool isActiveAndEnabled() const { return enableCalled_ && !IsDestroyQueued(); }
    // This component, its object or an object above it is queued for destruction at the end
    // of the frame. Such a component counts as gone already: it is not awoken, started or
    // updated, not found, and hears no physics or UI calls.
    bool IsDestroyQueued() const { return destroyQueued_ || (queuedObjects_ > 0 && InQueuedHierarchy()); }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Calls method on this component after the given scaled seconds.
    template <class T>
    void Invoke(void (T::*method)(), float seconds) {
        ScheduleInvoke(
            KeyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, seconds, -1.f);
    }
    // Calls method after delay, then every rate scaled seconds.
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float rate) {
        ScheduleInvoke(
            KeyOf(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delay, rate);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokeKey(KeyOf(method));
    }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvokingKey(KeyOf(method));
    }
    // Cancels every pending Invoke of this component.
    void CancelInvoke();

    // Runs the routine now up to its first wait; it then belongs to this component.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // A component that does not override one of the frame steps is called once for it and
    // then left out of that phase's list for good.
    virtual void Start() {}
    virtual void Update() { Skip(Phase::Update); }
    virtual void FixedUpdate() { Skip(Phase::FixedUpdate); }
    virtual void LateUpdate() { Skip(Phase::LateUpdate); }
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnDestroy() {}

    // Whether the component sleeps out of the Update pass (see SleepUpdate).
    bool IsUpdateAsleep() const { return Sleeps(Phase::Update); }

    using InvokeKey = std::array<unsigned char, 16>;

protected:
    // An Update with nothing to do for a while may take its component out of the Update pass,
    // which then neither reads nor calls it, until WakeUpdate puts it back at its place in
    // creation order: in the pass under way if its turn is still to come, else from the next
    // frame. Sleep is apart from being switched on or off: a component switched off and on
    // again sleeps on, and one woken while off updates once it is on again.
    void SleepUpdate() { SetAsleep(Phase::Update, true); }
    void WakeUpdate() { SetAsleep(Phase::Update, false); }

private:
    friend class GameObject;
    friend class Scene;

    // The scene's per-phase lists of components, in creation order.
    enum class Phase : unsigned char { Start, FixedUpdate, Update, LateUpdate };
    static constexpr size_t kPhaseCount = 4;
    void Skip(Phase phase) {
        skippedPhases_ |= static_cast<unsigned char>(1u << static_cast<unsigned>(phase));
    }
    bool Skips(Phase phase) const { return (skippedPhases_ >> static_cast<unsigned>(phase)) & 1u; }
    void SetAsleep(Phase phase, bool asleep);
    bool Sleeps(Phase phase) const { return (sleepingPhases_ >> static_cast<unsigned>(phase)) & 1u; }
    static unsigned char PhaseBit(size_t phase) { return static_cast<unsigned char>(1u << phase); }
    bool InQueuedHierarchy() const;

    template <class M>
    static InvokeKey KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(InvokeKey));
        InvokeKey key{};
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }
    // Engine bookkeeping as isActiveAndEnabled() turns on or off, run just before OnEnable
    // or OnDisable: engine base classes (drawables, cameras) keep their typed lists here.
    virtual void ActiveAndEnabledChanged() {}
    // Engine bookkeeping right after the object's layer changed (colliders tell their world).
    virtual void LayerChanged() {}

    void ScheduleInvoke(const InvokeKey& key, std::function<void()> call, float delay, float rate);
    void CancelInvokeKey(const InvokeKey& key);
    bool IsInvokingKey(const InvokeKey& key) const;

    // Objects queued for destruction in every scene: while there are none, a component
    // knows it is not on its way out without looking at its object.
    static inline int queuedObjects_ = 0;

    // The base fills one cache line (64 bytes), so a component's own fields start on the next.
    GameObject* gameObject_ = nullptr;
    // Its object's transform and scene, kept here so that reaching them reads nothing of the
    // object.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool destroyQueued_ = false;
    unsigned char skippedPhases_ = 0;
    // The phases whose lists still hold this component.
    unsigned char listedPhases_ = 0;
    // The phases it sleeps out of: listed there, but not ready until woken.
    unsigned char sleepingPhases_ = 0;
    // Its row in the scene's table of where registered components sit in its lists.
    uint32_t placesRow_ = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
inline Transform& Component::transform() const { return *transform_; }
inline Scene& Component::scene() const { return *scene_; }
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
}  // namespace engine
