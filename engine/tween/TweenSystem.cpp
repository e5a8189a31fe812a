#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine::tween {
namespace {

// A tween this close to its end counts as ended, so that frame times that do not add up
// exactly in floating point (0.1 s ten times) do not cost a whole extra frame.
constexpr double kEndTolerance = 1e-5;

// Exact at both ends: eased 0 gives the start, eased 1 the target.
Channels Interpolate(Channels from, Channels to, float eased) {
    if (eased == 1.f) return to;
    return from + (to - from) * eased;
}

}  // namespace

TweenSystem* TweenSystem::Current() {
    Engine* engine = Engine::current();
    return engine ? &engine->System<TweenSystem>() : nullptr;
}

uint64_t TweenSystem::Add(GameObject& owner, Property property, float seconds,
                          std::function<void()> onComplete) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = Ref<GameObject>(owner);
    entry->ownerKey = &owner;
    entry->property = std::move(property);
    entry->touches = entry->property.read || entry->property.write;
    entry->duration = std::max(seconds, 0.f);
    entry->onComplete = std::move(onComplete);
    const uint64_t id = entry->id;
    byOwner_[&owner].push_back(entry.get());
    entries_.push_back(std::move(entry));
    return id;
}

TweenSystem::Entry* TweenSystem::Find(uint64_t id) {
    // A handle is mostly used right after its tween was added, at the back.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if ((*it)->id == id) return (*it)->ended || EndIfOrphaned(**it) ? nullptr : it->get();
    }
    return nullptr;
}

void TweenSystem::Cancel(const GameObject& owner) {
    // Ended entries stay in the list until the next AfterUpdate drops them all at once.
    const auto listed = byOwner_.find(&owner);
    if (listed == byOwner_.end()) return;
    for (Entry* entry : listed->second) {
        if (entry->owner.get() == &owner) entry->ended = true;
    }
}

bool TweenSystem::IsTweening(const GameObject& owner) const {
    const auto listed = byOwner_.find(&owner);
    if (listed == byOwner_.end()) return false;
    return std::any_of(listed->second.begin(), listed->second.end(), [&owner](const Entry* entry) {
        return !entry->ended && entry->owner.get() == &owner && entry->property.target;
    });
}

void TweenSystem::AfterUpdate(float dt, float unscaledDt) {
    // Tweens added by the callbacks below wait for the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) Advance(*entries_[i], dt, unscaledDt);
    Compact();
}

bool TweenSystem::EndIfOrphaned(Entry& entry) {
    if (entry.owner && entry.property.target) return false;
    entry.ended = true;  // its object died: no value, no completion call
    return true;
}

void TweenSystem::Advance(Entry& entry, float dt, float unscaledDt) {
    if (entry.ended) return;
    // A delayed call touches nothing while it waits: whether its object still lives is asked
    // when it is due or found, not every frame.
    if (entry.touches && EndIfOrphaned(entry)) return;
    const float step = entry.ignoreTimeScale ? unscaledDt : dt;
    if (step <= 0.f) return;  // its clock stands still (a pause), even for a zero-length tween
    entry.elapsed += step;
    const double running = entry.elapsed - entry.delay;
    if (running < -kEndTolerance) return;
    if (!entry.started) {
        entry.started = true;
        if (entry.touches) Begin(entry);
    }
    const int legs = entry.pingPongCycles > 0 ? 2 * entry.pingPongCycles : 1;
    const bool finished = running + kEndTolerance >= static_cast<double>(entry.duration) * legs;
    if (entry.touches && entry.property.write) {
        entry.property.write(finished ? FinalValue(entry) : ValueAt(entry, running));
        if (entry.ended) return;  // the write's own callback cancelled it
    }
    if (!finished || (!entry.touches && EndIfOrphaned(entry))) return;
    entry.ended = true;
    if (entry.onComplete) {
        const std::function<void()> onComplete = std::move(entry.onComplete);
        onComplete();
    }
}

void TweenSystem::Begin(Entry& entry) {
    if (entry.property.read) entry.from = entry.property.read();
    if (entry.property.relative) entry.property.to += entry.from;
}

Channels TweenSystem::ValueAt(const Entry& entry, double running) {
    const double duration = entry.duration;
    const double leg = std::floor(std::max(running, 0.0) / duration);
    float t = static_cast<float>((std::max(running, 0.0) - leg * duration) / duration);
    // Ping-pong: every second leg plays the curve backwards in time.
    if (entry.pingPongCycles > 0 && static_cast<long long>(leg) % 2 == 1) t = 1.f - t;
    return Interpolate(entry.from, entry.property.to, Evaluate(entry.ease, t));
}

Channels TweenSystem::FinalValue(const Entry& entry) {
    // A ping-pong ends where it started; a one-way tween where its curve ends (the start for
    // Punch and Shake).
    if (entry.pingPongCycles > 0) return entry.from;
    return Interpolate(entry.from, entry.property.to, Evaluate(entry.ease, 1.f));
}

void TweenSystem::Compact() {
    std::erase_if(entries_, [this](const auto& entry) {
        if (!entry->ended) return false;
        Unlist(*entry);
        return true;
    });
}

void TweenSystem::Unlist(const Entry& entry) {
    const auto listed = byOwner_.find(entry.ownerKey);
    if (listed == byOwner_.end()) return;
    std::erase(listed->second, &entry);
    if (listed->second.empty()) byOwner_.erase(listed);
}

}  // namespace engine::tween
