/*
 * Looks up weapon animations in the current content library and hands out shared pointers. The two
 * ways of having none both give a log line and a null pointer: no entry means that it was not
 * asked for while loading, and an entry without a value brings the error from its reading.
 */
#include "game/content/WeaponAnimations.h"

#include "engine/core/Log.h"
#include "game/content/ContentLibrary.h"

namespace {

// The entry's value; a failure, or a set that no weapon of the content names, is logged.
template <class Entry>
auto ValueOf(const Entry* entry, const std::string& missing) -> decltype(entry->value) {
    if (!entry) {
        engine::Log::Error("Weapon animations: " + missing);
        return nullptr;
    }
    if (!entry->value) engine::Log::Error("Weapon animations: " + entry->error);
    return entry->value;
}

}  // namespace

std::string WeaponAnimations::ControllerPath(WeaponKind kind) {
    // Any kind other than Melee gets the RangeWeapon file, so a new kind needs its own branch
    // here.
    return std::string(templatesFolder) + (kind == WeaponKind::Melee ? "MeleeWeapon" : "RangeWeapon") +
           ".json";
}

std::shared_ptr<const engine::AnimatorController> WeaponAnimations::Controller(WeaponKind kind) {
    return ValueOf(ContentLibrary::Current().Animations().FindController(kind),
                   ControllerPath(kind) + " was not loaded");
}

std::shared_ptr<const engine::AnimatorOverrideController> WeaponAnimations::Override(const std::string& name,
                                                                                     WeaponKind kind) {
    return ValueOf(ContentLibrary::Current().Animations().FindOverride(name, kind),
                   OverridePath(name) + " is named by no weapon of the content");
}
