#include "engine/render/AnimatorController.h"

#include <nlohmann/json.hpp>

#include "engine/render/JsonFieldReader.h"

namespace engine {

namespace {

bool ReadClip(const JsonFieldReader& field, const AnimatorController::ClipLookup& clips,
              std::shared_ptr<const AnimationClip>& out, std::string& error) {
    if (!field.Has("clip")) return true;
    const auto& value = field.At("clip");
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        out = clips ? clips(name) : nullptr;
        return out ? true : field.Fail("clip", "no clip named \"" + name + "\"");
    }
    AnimationClip clip;
    if (!AnimationClip::FromJson(value, clip, error)) {
        error = field.PathOf("clip") + "." + error;
        return false;
    }
    out = std::make_shared<const AnimationClip>(std::move(clip));
    return true;
}

bool ReadState(const nlohmann::json& json, const std::string& path,
               const AnimatorController::ClipLookup& clips, AnimatorController& controller,
               std::string& error) {
    JsonFieldReader field(json, path, error);
    AnimatorState state;
    if (!field.Check({"name", "clip", "speed", "next"}) ||
        !field.String("name", state.name, true) ||
        !field.Number("speed", state.speed, false, 0.f) ||
        !field.String("next", state.nextState, false) ||
        !ReadClip(field, clips, state.clip, error)) {
        return false;
    }
    if (state.name.empty()) return field.Fail("name", "must not be empty");
    if (controller.FindState(state.name)) return field.Fail("name", "another state has this name");
    controller.AddState(state.name, state.clip, state.nextState).speed = state.speed;
    return true;
}

}  // namespace

AnimatorState& AnimatorController::AddState(std::string name,
                                            std::shared_ptr<const AnimationClip> clip,
                                            std::string nextState) {
    states_.push_back({std::move(name), std::move(clip), 1.f, std::move(nextState)});
    return states_.back();
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const auto& state : states_) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

const std::string& AnimatorController::defaultState() const {
    static const std::string none;
    if (!defaultState_.empty()) return defaultState_;
    return states_.empty() ? none : states_.front().name;
}

bool AnimatorController::FromJson(const nlohmann::json& json, AnimatorController& out,
                                  std::string& error, const ClipLookup& clips) {
    AnimatorController controller;
    JsonFieldReader field(json, "", error);
    const nlohmann::json* states = nullptr;
    if (!field.Check({"default", "states"}) ||
        !field.String("default", controller.defaultState_, false) ||
        !field.Array("states", states, true)) {
        return false;
    }
    for (size_t i = 0; i < states->size(); ++i) {
        if (!ReadState((*states)[i], field.PathOf("states", i), clips, controller, error))
            return false;
    }
    if (!controller.defaultState_.empty() && !controller.FindState(controller.defaultState_)) {
        return field.Fail("default", "no state named \"" + controller.defaultState_ + "\"");
    }
    for (size_t i = 0; i < controller.states_.size(); ++i) {
        const std::string& next = controller.states_[i].nextState;
        if (!next.empty() && !controller.FindState(next)) {
            return field.FailAt(field.PathOf("states", i) + ".next",
                                "no state named \"" + next + "\"");
        }
    }
    out = std::move(controller);
    return true;
}

}  // namespace engine
