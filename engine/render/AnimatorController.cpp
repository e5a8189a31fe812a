/*
 * Builds a controller's list of states, one by one through AddState or from JSON through FromJson,
 * and answers lookups by state name. Reading takes two passes: ReadState checks and appends each
 * state in turn, then FromJson checks the state names that the default and next fields refer to.
 * Everything is read into a local controller, which replaces the caller's only after the last
 * check, so a failed read leaves the caller's as it was.
 */
#include "engine/render/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"

namespace engine {

namespace {

using Need = JsonFields::Need;

// With no clip field this succeeds and leaves out untouched, so the state keeps its null clip. A
// string is looked up through clips; any other value is parsed as a clip written in place.
bool ReadClip(JsonFields& field, const AnimatorController::ClipLookup& clips,
              std::shared_ptr<const AnimationClip>& out) {
    const nlohmann::json* found = field.Child("clip");
    if (!found) return true;
    const auto& value = *found;
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        // Calling an empty std::function throws, so having no lookup is treated as finding no
        // clip.
        out = clips ? clips(name) : nullptr;
        return out ? true : field.Problem("clip", "no clip named \"" + name + "\"");
    }
    AnimationClip clip;
    std::string error;
    if (!AnimationClip::FromJson(value, clip, error))
        return field.ProblemLine(field.PathOf("clip") + "." + error);
    out = std::make_shared<const AnimationClip>(std::move(clip));
    return true;
}

bool ReadState(JsonFields field, const AnimatorController::ClipLookup& clips,
               AnimatorController& controller) {
    AnimatorState state;
    if (!field.AllowOnly({"name", "clip", "speed", "next"}) ||
        !field.Read("name", state.name, Need::Required) ||
        !field.Read("speed", state.speed, JsonFields::Bounds::AtLeast(0.f)) ||
        !field.Read("next", state.nextState) || !ReadClip(field, clips, state.clip)) {
        return false;
    }
    if (state.name.empty()) return field.Problem("name", "must not be empty");
    // Compared with the states read so far, so of two equal names the second is the one reported.
    if (controller.FindState(state.name)) return field.Problem("name", "another state has this name");
    // AddState gives every state speed 1, so the speed read is written through the reference it
    // returns.
    controller.AddState(state.name, state.clip, state.nextState).speed = state.speed;
    return true;
}

}  // namespace

// The reference points into states_, so another AddState may move the states and leave it
// dangling. Names are not checked for duplicates here.
AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                            std::string nextState) {
    states_.push_back({std::move(name), std::move(clip), 1.f, std::move(nextState)});
    return states_.back();
}

// Scans in the order added, so the earliest of several states with one name is found.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const auto& state : states_) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

// The static empty string gives the returned reference something to refer to when there are no
// states. A name set through SetDefaultState is returned even if no state has it.
const std::string& AnimatorController::defaultState() const {
    static const std::string none;
    if (!defaultState_.empty()) return defaultState_;
    return states_.empty() ? none : states_.front().name;
}

bool AnimatorController::FromJson(const nlohmann::json& json, AnimatorController& out, std::string& error,
                                  const ClipLookup& clips) {
    AnimatorController controller;
    JsonProblems problems(JsonProblems::Keep::First);
    JsonFields field(json, "", problems);
    const auto read = [&] {
        const nlohmann::json* states = nullptr;
        if (!field.AllowOnly({"default", "states"}) || !field.Read("default", controller.defaultState_) ||
            !field.List("states", states, Need::Required)) {
            return false;
        }
        for (size_t i = 0; i < states->size(); ++i) {
            if (!ReadState(field.Nested((*states)[i], field.PathOf("states", i)), clips, controller))
                return false;
        }
        if (!controller.defaultState_.empty() && !controller.FindState(controller.defaultState_)) {
            return field.Problem("default", "no state named \"" + controller.defaultState_ + "\"");
        }
        // This waits until all states are read because next may name a later one, as when Idle
        // leads to Attack and Attack is listed second.
        for (size_t i = 0; i < controller.states_.size(); ++i) {
            const std::string& next = controller.states_[i].nextState;
            if (!next.empty() && !controller.FindState(next)) {
                return field.ProblemAt(field.PathOf("states", i) + ".next",
                                       "no state named \"" + next + "\"");
            }
        }
        return true;
    };
    if (!read()) {
        error = problems.first();
        return false;
    }
    out = std::move(controller);
    return true;
}

}  // namespace engine
