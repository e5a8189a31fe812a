#pragma once
// AnimatorController: the named states an Animator can be in, each playing one clip. A state
// may name the state that follows when its (non-looping) clip ends. Shared between every
// animator of a template, so it is read-only once built. From JSON:
//
//   {"default": "Idle",
//    "states": [{"name": "Idle", "clip": {...a clip...}},
//               {"name": "Attack", "clip": "Swing", "speed": 1, "next": "Idle"}]}
//
// A clip given by name is taken from the clips handed to FromJson.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: a state that animates nothing
    float speed = 1.f;                          // multiplies the animator's speed
    std::string nextState;                      // entered when the clip ends; empty: stay
};

class AnimatorController {
public:
    AnimatorController() = default;

    AnimatorState& AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                            std::string nextState = "");
    // The state with this name, or nullptr.
    const AnimatorState* FindState(const std::string& name) const;
    const std::vector<AnimatorState>& states() const { return states_; }

    // The state an animator enters when it is enabled: the one set, else the first added.
    const std::string& defaultState() const;
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    // Looks up a clip by name for states that refer to one; nullptr when there is none.
    using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(const std::string&)>;
    // Reads a controller; on failure returns false with "field: problem" in error.
    static bool FromJson(const nlohmann::json& json, AnimatorController& out, std::string& error,
                         const ClipLookup& clips = {});

private:
    std::vector<AnimatorState> states_;
    std::string defaultState_;
};

}  // namespace engine
