#pragma once
// The weapon animations of one content load: each template kind's state machine and every
// override set the weapons name, read and checked once while the weapons load (see
// WeaponAnimations for the files) and kept, failures with their problem, in the content
// library.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorOverrideController.h"
#include "game/stats/WeaponTemplate.h"

class WeaponAnimationSet {
public:
    template <class T>
    struct Entry {
        std::shared_ptr<const T> value;  // nullptr: failed
        std::string error;               // "file: field: problem" when failed
    };
    using ControllerEntry = Entry<engine::AnimatorController>;
    using OverrideEntry = Entry<engine::AnimatorOverrideController>;

    // The kind's state machine, read on the first ask of this set.
    const ControllerEntry& LoadController(WeaponKind kind);
    // The override set on its kind's state machine, read on the first ask of this set.
    const OverrideEntry& LoadOverride(const std::string& name, WeaponKind kind);

    // What was read, without reading anything; nullptr when it was never asked for.
    const ControllerEntry* FindController(WeaponKind kind) const;
    const OverrideEntry* FindOverride(const std::string& name, WeaponKind kind) const;

private:
    std::map<WeaponKind, ControllerEntry> controllers_;
    std::map<std::pair<std::string, WeaponKind>, OverrideEntry> overrides_;
};
