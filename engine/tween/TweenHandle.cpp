/*
 * Applies settings to a tween by looking up its id on every call, so a handle never holds a
 * pointer to an entry. Each setter returns a copy of the handle, which lets calls chain.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/TweenSystem.h"

namespace engine::tween {
namespace {

// A freed slot gets a new generation, which is part of the id, so an old handle does not reach the
// slot's next tween.
TweenSystem::Entry* Lookup(uint64_t id) {
    TweenSystem* system = id != 0 ? TweenSystem::Current() : nullptr;
    return system ? system->Find(id) : nullptr;
}

}  // namespace

bool TweenHandle::IsActive() const { return Lookup(id_) != nullptr; }

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (auto* entry = Lookup(id_)) entry->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // Goes through the system because a delayed call must be queued again when its due time
    // changes.
    if (auto* entry = Lookup(id_)) TweenSystem::Current()->SetDelay(*entry, seconds);
    return *this;
}

TweenHandle TweenHandle::SetLoopPingPong(int times) const {
    if (auto* entry = Lookup(id_)) TweenSystem::Current()->SetLoopPingPong(*entry, times);
    return *this;
}

TweenHandle TweenHandle::SetIgnoreTimeScale(bool ignore) const {
    if (auto* entry = Lookup(id_)) TweenSystem::Current()->SetIgnoreTimeScale(*entry, ignore);
    return *this;
}

TweenHandle TweenHandle::SetOnComplete(std::function<void()> onComplete) const {
    if (auto* entry = Lookup(id_)) entry->onComplete = std::move(onComplete);
    return *this;
}

}  // namespace engine::tween
