#include "game/content/WeaponAnimations.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorOverrideController;

template <class T>
struct Loaded {
    std::shared_ptr<const T> value;  // nullptr: failed
    std::string error;
};

std::map<WeaponKind, Loaded<AnimatorController>>& Controllers() {
    static std::map<WeaponKind, Loaded<AnimatorController>> controllers;
    return controllers;
}

std::map<std::pair<std::string, WeaponKind>, Loaded<AnimatorOverrideController>>& Overrides() {
    static std::map<std::pair<std::string, WeaponKind>, Loaded<AnimatorOverrideController>> overrides;
    return overrides;
}

bool ReadJson(const std::string& path, nlohmann::json& out, std::string& error) {
    std::string text;
    if (!engine::Resources::ReadText(path, text, error)) return false;
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        error = path + ": (file): not valid JSON";
        return false;
    }
    return true;
}

// Every track of the clip must move a part the template has.
bool CheckParts(const AnimationClip& clip, WeaponKind kind, const std::string& where, std::string& error) {
    const std::vector<std::string>& parts = WeaponTemplate::AnimatedParts(kind);
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const std::string& path = clip.tracks[i].path;
        if (std::find(parts.begin(), parts.end(), path) != parts.end()) continue;
        std::string known;
        for (const std::string& part : parts) known += (known.empty() ? "" : ", ") + ("\"" + part + "\"");
        error = where + ".tracks[" + std::to_string(i) + "].path: the weapon has no part \"" + path +
                "\" (parts: " + known + ")";
        return false;
    }
    return true;
}

bool HasEvent(const AnimationClip& clip, const char* function) {
    return std::any_of(clip.events.begin(), clip.events.end(),
                       [function](const engine::AnimationEvent& e) { return e.function == function; });
}

// A melee swing only ends on its clip's StopAttack event: without it the weapon would stay
// in its swing for good.
bool CheckAttackClip(const AnimatorController& controller, const std::shared_ptr<const AnimationClip>& clip,
                     const std::string& originalName, WeaponKind kind, const std::string& where, std::string& error) {
    if (kind != WeaponKind::Melee) return true;
    const engine::AnimatorState* attack = controller.FindState("Attack");
    if (!attack || !attack->clip || attack->clip->name != originalName) return true;
    if (clip && HasEvent(*clip, "StopAttack")) return true;
    error = where + ": a melee swing must call StopAttack (an event with \"function\": \"StopAttack\")";
    return false;
}

Loaded<AnimatorController> LoadController(WeaponKind kind) {
    Loaded<AnimatorController> loaded;
    const std::string path = WeaponAnimations::ControllerPath(kind);
    nlohmann::json json;
    if (!ReadJson(path, json, loaded.error)) return loaded;
    auto controller = std::make_shared<AnimatorController>();
    std::string error;
    if (!AnimatorController::FromJson(json, *controller, error)) {
        loaded.error = path + ": " + error;
        return loaded;
    }
    const engine::AnimatorState* attack = controller->FindState("Attack");
    if (!controller->FindState("Idle") || !attack) {
        loaded.error = path + ": states: needs an \"Idle\" and an \"Attack\" state";
        return loaded;
    }
    if (!attack->clip || attack->nextState != "Idle") {
        loaded.error = path + ": states: the \"Attack\" state needs a clip and \"next\": \"Idle\"";
        return loaded;
    }
    for (const engine::AnimatorState& state : controller->states()) {
        if (!state.clip) continue;
        const std::string where = path + ": " + state.name;
        if (!CheckParts(*state.clip, kind, where, loaded.error) ||
            !CheckAttackClip(*controller, state.clip, state.clip->name, kind, where, loaded.error))
            return loaded;
    }
    loaded.value = std::move(controller);
    return loaded;
}

const Loaded<AnimatorController>& CachedController(WeaponKind kind) {
    auto& controllers = Controllers();
    auto found = controllers.find(kind);
    if (found == controllers.end()) found = controllers.emplace(kind, LoadController(kind)).first;
    return found->second;
}

bool ClipNamed(const AnimatorController& controller, const std::string& name) {
    return std::any_of(controller.states().begin(), controller.states().end(),
                       [&name](const engine::AnimatorState& s) { return s.clip && s.clip->name == name; });
}

Loaded<AnimatorOverrideController> LoadOverride(const std::string& name, WeaponKind kind,
                                                const Loaded<AnimatorController>& base) {
    Loaded<AnimatorOverrideController> loaded;
    if (!base.value) {
        loaded.error = base.error;
        return loaded;
    }
    const std::string path = WeaponAnimations::OverridePath(name);
    nlohmann::json json;
    if (!ReadJson(path, json, loaded.error)) return loaded;
    if (!json.is_object() || json.empty()) {
        loaded.error = path + ": (file): must be an object that maps clip names to clips";
        return loaded;
    }
    auto overrides = std::make_shared<AnimatorOverrideController>(base.value);
    for (const auto& [original, value] : json.items()) {
        const std::string where = path + ": " + original;
        if (!ClipNamed(*base.value, original)) {
            loaded.error = where + ": the " + WeaponAnimations::ControllerPath(kind) + " states play no clip of this name";
            return loaded;
        }
        auto clip = std::make_shared<AnimationClip>();
        std::string error;
        if (!AnimationClip::FromJson(value, *clip, error)) {
            loaded.error = where + "." + error;
            return loaded;
        }
        if (!CheckParts(*clip, kind, where, loaded.error) ||
            !CheckAttackClip(*base.value, clip, original, kind, where, loaded.error))
            return loaded;
        overrides->Set(original, std::move(clip));
    }
    loaded.value = std::move(overrides);
    return loaded;
}

const Loaded<AnimatorOverrideController>& CachedOverride(const std::string& name, WeaponKind kind) {
    auto& overrides = Overrides();
    const auto key = std::make_pair(name, kind);
    auto found = overrides.find(key);
    if (found == overrides.end()) {
        found = overrides.emplace(key, LoadOverride(name, kind, CachedController(kind))).first;
        if (!found->second.value) engine::Log::Error("Weapon animations: " + found->second.error);
    }
    return found->second;
}

}  // namespace

std::string WeaponAnimations::ControllerPath(WeaponKind kind) {
    return std::string(templatesFolder) + (kind == WeaponKind::Melee ? "MeleeWeapon" : "RangeWeapon") + ".json";
}

std::shared_ptr<const AnimatorController> WeaponAnimations::Controller(WeaponKind kind) {
    auto& controllers = Controllers();
    const bool first = !controllers.contains(kind);
    const Loaded<AnimatorController>& loaded = CachedController(kind);
    if (first && !loaded.value) engine::Log::Error("Weapon animations: " + loaded.error);
    return loaded.value;
}

std::shared_ptr<const AnimatorOverrideController> WeaponAnimations::Override(const std::string& name,
                                                                            WeaponKind kind) {
    return CachedOverride(name, kind).value;
}

bool WeaponAnimations::CheckController(WeaponKind kind, std::string& error) {
    const Loaded<AnimatorController> loaded = LoadController(kind);
    if (!loaded.value) error = loaded.error;
    return static_cast<bool>(loaded.value);
}

bool WeaponAnimations::CheckOverride(const std::string& name, WeaponKind kind, std::string& error) {
    const Loaded<AnimatorOverrideController> loaded = LoadOverride(name, kind, LoadController(kind));
    if (!loaded.value) error = loaded.error;
    return static_cast<bool>(loaded.value);
}

void WeaponAnimations::Clear() {
    Controllers().clear();
    Overrides().clear();
}
