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

// Seconds from the moment an entry is added to its end: its delay and every leg of its run.
double Span(const TweenSystem::Entry& entry) {
    const int legs = entry.pingPongCycles > 0 ? 2 * entry.pingPongCycles : 1;
    return static_cast<double>(entry.delay) + static_cast<double>(entry.duration) * legs;
}

}  // namespace

TweenSystem* TweenSystem::Current() {
    Engine* engine = Engine::current();
    return engine ? &engine->System<TweenSystem>() : nullptr;
}

uint64_t TweenSystem::Add(GameObject& owner, Property property, float seconds,
                          std::function<void()> onComplete) {
    const uint32_t slot = NewSlot();
    Entry& entry = At(slot);
    entry.id = (static_cast<uint64_t>(entry.generation) << 32) | slot;
    entry.order = nextOrder_++;
    entry.owner = Ref<GameObject>(owner);
    entry.ownerKey = &owner;
    entry.property = std::move(property);
    entry.touches = entry.property.read || entry.property.write;
    entry.duration = std::max(seconds, 0.f);
    entry.onComplete = std::move(onComplete);
    List(slot);
    if (entry.touches) {
        tweens_.push_back(slot);
    } else {
        entry.start = ClockOf(entry).now();
        Schedule(entry);
    }
    return entry.id;
}

uint32_t TweenSystem::NewSlot() {
    if (!freeSlots_.empty()) {
        const uint32_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        return slot;
    }
    if (slotCount_ % kChunkSlots == 0) chunks_.push_back(std::make_unique<Entry[]>(kChunkSlots));
    At(slotCount_).generation = 1;  // ids are never 0
    return slotCount_++;
}

void TweenSystem::Free(uint32_t slot) {
    Entry& entry = At(slot);
    Unlist(entry);
    const uint32_t generation = entry.generation == UINT32_MAX ? 1 : entry.generation + 1;
    entry = Entry{};
    entry.generation = generation;
    freeSlots_.push_back(slot);
}

void TweenSystem::List(uint32_t slot) {
    Entry& entry = At(slot);
    entry.prevOfOwner = kNoSlot;
    const auto [listed, added] = byOwner_.try_emplace(entry.ownerKey, slot);
    entry.nextOfOwner = added ? kNoSlot : listed->second;
    if (!added) {
        At(listed->second).prevOfOwner = slot;
        listed->second = slot;
    }
}

void TweenSystem::Unlist(const Entry& entry) {
    if (entry.nextOfOwner != kNoSlot) At(entry.nextOfOwner).prevOfOwner = entry.prevOfOwner;
    if (entry.prevOfOwner != kNoSlot) {
        At(entry.prevOfOwner).nextOfOwner = entry.nextOfOwner;
    } else if (entry.nextOfOwner != kNoSlot) {
        byOwner_[entry.ownerKey] = entry.nextOfOwner;
    } else {
        byOwner_.erase(entry.ownerKey);
    }
}

TweenSystem::Entry* TweenSystem::Find(uint64_t id) {
    if (SlotOf(id) >= slotCount_) return nullptr;
    Entry& entry = At(SlotOf(id));
    if (entry.id != id || entry.ended || EndIfOrphaned(entry)) return nullptr;
    return &entry;
}

void TweenSystem::Cancel(const GameObject& owner) {
    // Ended entries keep their slots until the next AfterUpdate frees them all at once.
    const auto listed = byOwner_.find(&owner);
    if (listed == byOwner_.end()) return;
    for (uint32_t slot = listed->second; slot != kNoSlot;) {
        Entry& entry = At(slot);
        slot = entry.nextOfOwner;
        if (entry.owner.get() == &owner) End(entry);
    }
}

bool TweenSystem::IsTweening(const GameObject& owner) const {
    const auto listed = byOwner_.find(&owner);
    if (listed == byOwner_.end()) return false;
    for (uint32_t slot = listed->second; slot != kNoSlot; slot = At(slot).nextOfOwner) {
        const Entry& entry = At(slot);
        if (!entry.ended && entry.owner.get() == &owner && entry.property.target) return true;
    }
    return false;
}

void TweenSystem::SetDelay(Entry& entry, float seconds) {
    entry.delay = std::max(seconds, 0.f);
    if (!entry.touches) Schedule(entry);
}

void TweenSystem::SetLoopPingPong(Entry& entry, int times) {
    entry.pingPongCycles = std::max(times, 1);
    if (!entry.touches) Schedule(entry);
}

void TweenSystem::SetIgnoreTimeScale(Entry& entry, bool ignore) {
    if (entry.ignoreTimeScale == ignore) return;
    if (entry.touches) {
        entry.ignoreTimeScale = ignore;
        return;
    }
    // The call keeps the time it has waited and goes on waiting on the other clock.
    const double waited = ClockOf(entry).now() - entry.start;
    entry.ignoreTimeScale = ignore;
    entry.start = ClockOf(entry).now() - waited;
    Schedule(entry);
}

void TweenSystem::Schedule(Entry& entry) {
    entry.ticket = nextTicket_++;
    ClockOf(entry).Push({entry.start + Span(entry), entry.ticket, SlotOf(entry.id)});
}

void TweenSystem::AfterUpdate(float dt, float unscaledDt) {
    GatherDue(dt, unscaledDt);
    // Tweens and due calls run together in the order they were added. Tweens added by the
    // callbacks below wait for the next frame, and so do delayed calls: they are not due
    // before their clock moves again.
    const size_t count = tweens_.size();
    size_t next = 0;
    for (size_t i = 0; i < count; ++i) {
        Entry& tween = At(tweens_[i]);
        for (; next < due_.size() && due_[next].order < tween.order; ++next) RunDue(due_[next]);
        Advance(tween, dt, unscaledDt);
    }
    for (; next < due_.size(); ++next) RunDue(due_[next]);
    due_.clear();
    Compact();
}

void TweenSystem::GatherDue(float dt, float unscaledDt) {
    // A clock that stands still (a pause) has nothing due, even a call of no length.
    if (gameTime_.Advance(dt)) gameTime_.TakeDue(kEndTolerance, taken_);
    if (realTime_.Advance(unscaledDt)) realTime_.TakeDue(kEndTolerance, taken_);
    // Among them may be the old places of calls cancelled or scheduled again since, which
    // RunDue passes by.
    for (const DueQueue::Item& item : taken_) due_.push_back({At(item.slot).order, item.ticket, item.slot});
    taken_.clear();
    std::sort(due_.begin(), due_.end(), [](const DueCall& a, const DueCall& b) { return a.order < b.order; });
}

void TweenSystem::RunDue(const DueCall& call) {
    Entry& entry = At(call.slot);
    // Cancelled (perhaps by an earlier callback of this frame) or set to another time.
    if (entry.ended || entry.ticket != call.ticket) return;
    if (EndIfOrphaned(entry)) return;  // its object died: it never calls
    End(entry);
    if (entry.onComplete) {
        const std::function<void()> onComplete = std::move(entry.onComplete);
        onComplete();
    }
}

void TweenSystem::End(Entry& entry) {
    if (entry.ended) return;
    entry.ended = true;
    if (!entry.touches) retired_.push_back(SlotOf(entry.id));
}

bool TweenSystem::EndIfOrphaned(Entry& entry) {
    if (entry.owner && entry.property.target) return false;
    End(entry);  // its object died: no value, no completion call
    return true;
}

void TweenSystem::Advance(Entry& entry, float dt, float unscaledDt) {
    if (entry.ended || EndIfOrphaned(entry)) return;
    const float step = entry.ignoreTimeScale ? unscaledDt : dt;
    if (step <= 0.f) return;  // its clock stands still (a pause), even for a zero-length tween
    entry.elapsed += step;
    const double running = entry.elapsed - entry.delay;
    if (running < -kEndTolerance) return;
    if (!entry.started) {
        entry.started = true;
        Begin(entry);
    }
    const int legs = entry.pingPongCycles > 0 ? 2 * entry.pingPongCycles : 1;
    const bool finished = running + kEndTolerance >= static_cast<double>(entry.duration) * legs;
    if (entry.property.write) {
        entry.property.write(finished ? FinalValue(entry) : ValueAt(entry, running));
        if (entry.ended) return;  // the write's own callback cancelled it
    }
    if (!finished) return;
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
    std::erase_if(tweens_, [this](uint32_t slot) {
        if (!At(slot).ended) return false;
        Free(slot);
        return true;
    });
    for (const uint32_t slot : retired_) Free(slot);
    retired_.clear();
}

}  // namespace engine::tween
