#pragma once
// TweenSystem: runs every tween and delayed call of the engine once per frame, after Update
// and the routines. Game code starts tweens through the functions of engine/tween/Tween.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/DueQueue.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

// Up to four numbers of a tweened property (x, y, z of a position; one alpha; ...).
using Channels = glm::vec4;

class TweenSystem : public EngineSystem {
public:
    // What a tween animates. read gives the current value, taken as the start when the delay
    // ends; write sets a value. Both are empty for a delayed call, which only waits.
    struct Property {
        Ref<Object> target;  // the tween ends silently once this is destroyed
        std::function<Channels()> read;
        std::function<void(Channels)> write;
        Channels to{0.f};
        bool relative = false;  // `to` is an amount added to the start (a turn by some degrees)
    };

    // One tween or delayed call. A tween is advanced every frame; a delayed call waits in the
    // queue of its clock and is read only when it is due, found or cancelled.
    struct Entry {
        uint64_t id = 0;     // 0 while the slot is free
        uint64_t order = 0;  // the completions of one frame run in this order, the order of adding
        // A tween: seconds of its own clock since it was added, delay included.
        double elapsed = 0.0;
        // A delayed call: its clock's reading when it was added (moved back by the time it had
        // waited when it changes clocks), and which scheduling in the queue counts.
        double start = 0.0;
        uint64_t ticket = 0;
        float duration = 0.f;
        float delay = 0.f;
        int pingPongCycles = 0;  // 0: one way; n: n times there and back
        bool ignoreTimeScale = false;
        bool started = false;  // the start value has been read
        bool ended = false;    // completed, cancelled or its target is gone
        bool touches = false;  // reads or writes a property (a delayed call does neither)
        Ease ease = kDefaultEase;
        uint32_t generation = 0;  // how many entries this slot has held before; part of the id
        // The other entries of the same owner (slots; kNoSlot ends the list).
        uint32_t prevOfOwner = 0;
        uint32_t nextOfOwner = 0;
        Ref<GameObject> owner;                 // Cancel and IsTweening find tweens by this object
        const GameObject* ownerKey = nullptr;  // where it is listed in byOwner_, even once owner died
        // Before the property, whose target is all a delayed call reads of it: a due call
        // reads the first three cache lines of its entry.
        std::function<void()> onComplete;
        Property property;
        Channels from{0.f};
    };

    TweenSystem() = default;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The tween system of the running engine, or nullptr when no engine runs.
    static TweenSystem* Current();

    // Adds a tween of the property over seconds (a delayed call without read and write) and
    // returns its id. It first moves in this frame's AfterUpdate, or the next one when added
    // during it.
    uint64_t Add(GameObject& owner, Property property, float seconds, std::function<void()> onComplete = {});
    // The tween with this id while it has not ended, else nullptr.
    Entry* Find(uint64_t id);
    // Ends every tween and delayed call of the object without their completion calls.
    void Cancel(const GameObject& owner);
    bool IsTweening(const GameObject& owner) const;

    // The settings that move when an entry is due (the handle's setters use these).
    void SetDelay(Entry& entry, float seconds);
    void SetLoopPingPong(Entry& entry, int times);
    void SetIgnoreTimeScale(Entry& entry, bool ignore);

    void AfterUpdate(float dt, float unscaledDt) override;

private:
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    static constexpr uint32_t kChunkSlots = 256;

    struct DueCall {
        uint64_t order;
        uint64_t ticket;
        uint32_t slot;
    };

    Entry& At(uint32_t slot) const { return chunks_[slot / kChunkSlots][slot % kChunkSlots]; }
    static uint32_t SlotOf(uint64_t id) { return static_cast<uint32_t>(id); }
    uint32_t NewSlot();
    void Free(uint32_t slot);
    void List(uint32_t slot);
    void Unlist(const Entry& entry);

    DueQueue& ClockOf(const Entry& entry) { return entry.ignoreTimeScale ? realTime_ : gameTime_; }
    // Puts a delayed call in its clock's queue at the time its settings give; an earlier
    // scheduling of it stays in the queue but no longer counts.
    void Schedule(Entry& entry);
    // Moves both clocks and gathers the delayed calls due this frame, in the order of adding.
    void GatherDue(float dt, float unscaledDt);
    void RunDue(const DueCall& call);

    void Advance(Entry& entry, float dt, float unscaledDt);
    // Ends the entry without its completion call.
    void End(Entry& entry);
    // Ends the entry (silently) when its owner or its target is gone.
    bool EndIfOrphaned(Entry& entry);
    // The start value, read when the delay ends.
    static void Begin(Entry& entry);
    static Channels ValueAt(const Entry& entry, double running);
    static Channels FinalValue(const Entry& entry);
    void Compact();

    // Entries in chunks, so their addresses stay put while callbacks add more.
    std::vector<std::unique_ptr<Entry[]>> chunks_;
    uint32_t slotCount_ = 0;
    std::vector<uint32_t> freeSlots_;
    // The tweens, in the order they were added; delayed calls wait in the clocks' queues.
    std::vector<uint32_t> tweens_;
    DueQueue gameTime_;
    DueQueue realTime_;
    std::vector<DueQueue::Item> taken_;
    std::vector<DueCall> due_;
    // Delayed calls that have ended (run, cancelled or found orphaned); their slots are freed
    // at the end of the next AfterUpdate, when no callback can hold them any more.
    std::vector<uint32_t> retired_;
    // The first entry of each owner, so that cancelling the tweens of one object (a bullet
    // going back to its pool) does not look through the tweens of every other one. An address
    // may come back for a new object after its owner died: the entries then no longer match it.
    std::unordered_map<const GameObject*, uint32_t> byOwner_;
    uint64_t nextOrder_ = 1;
    uint64_t nextTicket_ = 1;
};

}  // namespace engine::tween
