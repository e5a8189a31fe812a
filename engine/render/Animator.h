#pragma once
// Animator: plays one state of its controller at a time, writing the state's clip onto the
// object and its children every frame (after all Update calls, in scaled time unless
// updateMode says otherwise) and calling the clip's events.
//
//   animator.SetController(controller);                // shared by every copy of a template
//   connection_ = animator.RegisterEvent("StopAttack", [this] { StopAttack(); });
//   animator.Play("Attack");                           // no restart if "Attack" is playing
//
// Enabling the animator (again) enters the controller's default state from its start, so a
// pooled object starts fresh each time it is taken out.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorOverrideController.h"

namespace engine {

class Animator : public Component {
public:
    enum class UpdateMode : unsigned char { Normal, UnscaledTime };

    Animator();
    ~Animator() override;

    // Authored. What a frame reads of an animator lies in the component's cache line and the
    // next one: these two and the state below.
    float speed = 1.f;  // multiplies every state's speed; 0 freezes the pose and the events
    UpdateMode updateMode = UpdateMode::Normal;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Plays the override's base controller with its clips swapped.
    void SetOverrideController(std::shared_ptr<const AnimatorOverrideController> overrides);
    const AnimatorController* controller() const { return controller_.get(); }

    // Enters the named state from its start, unless it is the state already playing (then
    // nothing changes). An unknown name is logged and ignored.
    void Play(const std::string& state);
    // Enters the state at a fraction (0..1) of its clip, even when it is already playing.
    void Play(const std::string& state, float normalizedTime);
    // The state playing, or "" before any.
    const std::string& GetCurrentState() const;
    bool IsInState(const std::string& state) const { return GetCurrentState() == state; }
    // Seconds of clip time played in the current state (wraps for looping clips).
    float stateTime() const;
    // Time in the state over the clip's length: passes 1 when a non-looping clip has ended.
    float normalizedTime() const;

    // Calls handler whenever a clip of this animator reaches an event with this function
    // name. Keep the Connection as a member: destroying it unsubscribes.
    [[nodiscard]] Connection RegisterEvent(const std::string& function, std::function<void()> handler);

    // Moves the current state on by seconds (before speed) and applies its pose. The engine
    // calls it every frame; tests and tools may call it directly.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Binding;
    enum class Target : unsigned char;
    void BindTrack(const AnimationTrack& track, Transform& target);
    void ApplyTrack(const Binding* from, const Binding* end, float clipTime) const;

    void Enter(const AnimatorState& state, float clipTime);
    void EnterDefaultState();
    const AnimatorState* FindState(const std::string& name) const;
    void Bind();
    void ApplyPose(float clipTime) const;
    // Fires the events in the clip-time window; false when a handler changed the state.
    bool FireEvents(double from, double to, bool includeStart);
    void FireEvent(const std::string& function);
    std::shared_ptr<const AnimationClip> ClipOf(const AnimatorState& state) const;

    // What a frame's Advance reads, beside the authored values.
    bool justEntered_ = false;  // events at the very start still due
    const AnimatorState* state_ = nullptr;
    std::shared_ptr<const AnimationClip> clip_;
    double time_ = 0.0;  // unwrapped clip seconds since the state was entered
    std::vector<Binding> bindings_;
    // What only state changes and events read.
    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const AnimatorOverrideController> overrides_;
    unsigned stateSerial_ = 0;  // changes on every state entry, so event loops can tell
    std::map<std::string, Event<>> handlers_;
    std::vector<std::string> reportedMissing_;
    // Whole cache lines, so every animator of a crowd starts on one.
    std::byte linePadding_[16];
};

}  // namespace engine
