/*
 * Reads the weapon animation files, checks them and keeps each outcome, good or failed, in two
 * maps. The Load calls fill the maps on the first ask; the Find calls only look. An override set
 * is built on the state machine of its kind, so LoadOverride gets the controller first, and a
 * failed controller passes its error on to the set. The references and pointers handed out stay
 * valid during later loads, because std::map does not move its entries.
 */
#include "game/content/WeaponAnimationSet.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"
#include "game/content/WeaponAnimations.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::AnimatorOverrideController;

bool ReadJson(const std::string& path, nlohmann::json& out, std::string& error) {
    std::string text;
    if (!engine::Resources::ReadText(path, text, error)) return false;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is reported as an error instead of being thrown.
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
        // The message lists the known parts, quoted and separated by commas, so that a misspelt
        // path can be corrected from the error alone.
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
                     const std::string& originalName, WeaponKind kind, const std::string& where,
                     std::string& error) {
    if (kind != WeaponKind::Melee) return true;
    const engine::AnimatorState* attack = controller.FindState("Attack");
    // The clip is matched by the name it plays under, not by its own name, since an override clip
    // may be called something else. Clips of other states need no event.
    if (!attack || !attack->clip || attack->clip->name != originalName) return true;
    if (clip && HasEvent(*clip, "StopAttack")) return true;
    error = where + ": a melee swing must call StopAttack (an event with \"function\": \"StopAttack\")";
    return false;
}

// The entry ends with either a value or an error. The value is set last, after the checks, so a
// controller that fails halfway is not handed out.
WeaponAnimationSet::ControllerEntry ReadController(WeaponKind kind) {
    WeaponAnimationSet::ControllerEntry loaded;
    const std::string path = WeaponAnimations::ControllerPath(kind);
    nlohmann::json json;
    if (!ReadJson(path, json, loaded.error)) return loaded;
    auto controller = std::make_shared<AnimatorController>();
    std::string error;
    if (!AnimatorController::FromJson(json, *controller, error)) {
        loaded.error = path + ": " + error;
        return loaded;
    }
    // A missing Attack state returns below, before attack is dereferenced for its clip and next
    // state.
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
        // Only Attack must have a clip, so an Idle state without one is accepted and has nothing
        // to check.
        if (!state.clip) continue;
        const std::string where = path + ": " + state.name;
        // Here the clip stands for itself, so its own name is the original name. Any state that
        // plays a clip named like the Attack clip is held to the StopAttack rule too.
        if (!CheckParts(*state.clip, kind, where, loaded.error) ||
            !CheckAttackClip(*controller, state.clip, state.clip->name, kind, where, loaded.error))
            return loaded;
    }
    loaded.value = std::move(controller);
    return loaded;
}

// Overrides replace clips by name, so a name that no state plays would have nothing to replace.
bool ClipNamed(const AnimatorController& controller, const std::string& name) {
    return std::any_of(controller.states().begin(), controller.states().end(),
                       [&name](const engine::AnimatorState& s) { return s.clip && s.clip->name == name; });
}

WeaponAnimationSet::OverrideEntry ReadOverride(const std::string& name, WeaponKind kind,
                                               const WeaponAnimationSet::ControllerEntry& base) {
    WeaponAnimationSet::OverrideEntry loaded;
    // Without a state machine there are no clip names to check against, so the controller's error
    // becomes the error of the set.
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
    // The first bad clip ends the reading with value still null, so a partly filled set is dropped
    // as a whole.
    for (const auto& [original, value] : json.items()) {
        const std::string where = path + ": " + original;
        if (!ClipNamed(*base.value, original)) {
            loaded.error = where + ": the " + WeaponAnimations::ControllerPath(kind) +
                           " states play no clip of this name";
            return loaded;
        }
        auto clip = std::make_shared<AnimationClip>();
        std::string error;
        if (!AnimationClip::FromJson(value, *clip, error)) {
            loaded.error = where + "." + error;
            return loaded;
        }
        // The clip is checked under the name it replaces: a "Hammer Smash" given for "Swing" must
        // call StopAttack if the Attack state plays "Swing". This comes before Set, which takes
        // the clip by move.
        if (!CheckParts(*clip, kind, where, loaded.error) ||
            !CheckAttackClip(*base.value, clip, original, kind, where, loaded.error))
            return loaded;
        overrides->Set(original, std::move(clip));
    }
    loaded.value = std::move(overrides);
    return loaded;
}

}  // namespace

// Failures are kept as well, so a broken file is read once and later asks get the same error.
const WeaponAnimationSet::ControllerEntry& WeaponAnimationSet::LoadController(WeaponKind kind) {
    auto found = controllers_.find(kind);
    if (found == controllers_.end()) found = controllers_.emplace(kind, ReadController(kind)).first;
    return found->second;
}

const WeaponAnimationSet::OverrideEntry& WeaponAnimationSet::LoadOverride(const std::string& name,
                                                                          WeaponKind kind) {
    // The kind is part of the key because each kind has its own parts and clip names: one set
    // named by a melee and a range weapon is read and checked for each.
    const auto key = std::make_pair(name, kind);
    auto found = overrides_.find(key);
    if (found == overrides_.end())
        found = overrides_.emplace(key, ReadOverride(name, kind, LoadController(kind))).first;
    return found->second;
}

// A null pointer means never asked for; an entry with a null value means read and failed.
const WeaponAnimationSet::ControllerEntry* WeaponAnimationSet::FindController(WeaponKind kind) const {
    const auto found = controllers_.find(kind);
    return found == controllers_.end() ? nullptr : &found->second;
}

const WeaponAnimationSet::OverrideEntry* WeaponAnimationSet::FindOverride(const std::string& name,
                                                                          WeaponKind kind) const {
    const auto found = overrides_.find(std::make_pair(name, kind));
    return found == overrides_.end() ? nullptr : &found->second;
}
