#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TweenSystem.h"

namespace engine::tween {
namespace {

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
    if (auto* entry = Lookup(id_)) entry->delay = std::max(seconds, 0.f);
    return *this;
}

TweenHandle TweenHandle::SetLoopPingPong(int times) const {
    if (auto* entry = Lookup(id_)) entry->pingPongCycles = std::max(times, 1);
    return *this;
}

TweenHandle TweenHandle::SetIgnoreTimeScale(bool ignore) const {
    if (auto* entry = Lookup(id_)) entry->ignoreTimeScale = ignore;
    return *this;
}

TweenHandle TweenHandle::SetOnComplete(std::function<void()> onComplete) const {
    if (auto* entry = Lookup(id_)) entry->onComplete = std::move(onComplete);
    return *this;
}

}  // namespace engine::tween
