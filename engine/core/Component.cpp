/*
 * Hands a component's timers, routines and activation to its scene, passing the component along as
 * their owner. Only the enabled flag and the sleep bits change here.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

bool Component::InQueuedHierarchy() const { return gameObject_->IsDestroyQueuedInHierarchy(); }

// Components that lay out their own fields by cache lines count on it.
static_assert(sizeof(Component) == 64, "the engine's fields of a component fill one cache line");

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled) {
        // Under an inactive object or in a scene still building, switching on only records the
        // flag. The flag is set before either scene call, so the scene sees the new value.
        if (gameObject_->activeInHierarchy() && !scene().IsBuilding()) scene().Activate(*this);
    } else {
        scene().Deactivate(*this, false);
    }
}

void Component::SetAsleep(Phase phase, bool asleep) {
    const unsigned char bit = PhaseBit(static_cast<size_t>(phase));
    // Past this test the bit is known to differ from the wanted state, so flipping it is enough.
    if (((sleepingPhases_ & bit) != 0) == asleep) return;
    sleepingPhases_ ^= bit;
    // Not registered yet (asleep from its constructor): its marks are set when it wakes.
    if (scene_) scene_->MarkReady(*this, phase);
}

void Component::ScheduleInvoke(const InvokeKey& key, std::function<void()> call, float delay, float rate) {
    scene().ScheduleInvoke(*this, key, std::move(call), delay, rate);
}
// A key limits the cancel to one method; the null key below covers them all.
void Component::CancelInvokeKey(const InvokeKey& key) { scene().CancelInvoke(*this, &key); }
void Component::CancelInvoke() { scene().CancelInvoke(*this, nullptr); }
bool Component::IsInvokingKey(const InvokeKey& key) const { return scene().IsInvoking(*this, key); }

RoutineId Component::StartCoroutine(Routine routine) {
    return scene().StartRoutine(*this, std::move(routine));
}
void Component::StopCoroutine(RoutineId id) { scene().StopRoutine(id); }
void Component::StopAllCoroutines() { scene().StopRoutines(*this); }

}  // namespace engine
