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

    struct Entry {
        // What every frame reads first, together: a crowd of waiting calls (every enemy
        // bullet's release) costs one cache line each.
        uint64_t id = 0;
        double elapsed = 0.0;  // seconds of its own clock since it was added, delay included
        float duration = 0.f;
        float delay = 0.f;
        int pingPongCycles = 0;  // 0: one way; n: n times there and back
        bool ignoreTimeScale = false;
        bool started = false;  // the start value has been read
        bool ended = false;    // completed, cancelled or its target is gone
        bool touches = false;  // reads or writes a property (a delayed call does neither)
        Ease ease = kDefaultEase;
        Ref<GameObject> owner;                 // Cancel and IsTweening find tweens by this object
        const GameObject* ownerKey = nullptr;  // where it is listed in byOwner_, even once owner died
        Property property;
        Channels from{0.f};
        std::function<void()> onComplete;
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

    void AfterUpdate(float dt, float unscaledDt) override;

private:
    void Advance(Entry& entry, float dt, float unscaledDt);
    // Ends the entry (silently) when its owner or its target is gone.
    static bool EndIfOrphaned(Entry& entry);
    // The start value, read when the delay ends.
    static void Begin(Entry& entry);
    static Channels ValueAt(const Entry& entry, double running);
    static Channels FinalValue(const Entry& entry);
    void Compact();
    void Unlist(const Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries_;  // stable addresses while callbacks add more
    // The entries of each owner, so that cancelling the tweens of one object (a bullet going
    // back to its pool) does not look through the tweens of every other one. An address may
    // come back for a new object after its owner died: the entries then no longer match it.
    std::unordered_map<const GameObject*, std::vector<Entry*>> byOwner_;
    uint64_t nextId_ = 1;
};

}  // namespace engine::tween
