#pragma once
// The animations of the weapon templates. Each template kind has one shared state machine,
// Animations/Weapons/Templates/<kind>.json, with an "Idle" state and an "Attack" state (the
// melee swing, whose clip ends with the StopAttack event; the range recoil). A weapon's
// AnimatorOverride names Animations/Weapons/<name>.json, which replaces clips of that state
// machine by clip name, so every weapon can swing or recoil its own way:
//
//   {"Swing": {"name": "Hammer Smash", "length": 1, "tracks": [...],
//              "events": [{"time": 1, "function": "StopAttack"}]}}
//
// The files are read and checked with the weapons when the content library loads
// (WeaponAnimationSet); these calls only read the library.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorOverrideController.h"
#include "game/stats/WeaponTemplate.h"

class WeaponAnimations {
public:
    WeaponAnimations() = delete;

    static constexpr std::string_view folder = "Animations/Weapons/";
    static constexpr std::string_view templatesFolder = "Animations/Weapons/Templates/";

    // The kind's state machine; nullptr (and an error log) when its file is missing or broken.
    static std::shared_ptr<const engine::AnimatorController> Controller(WeaponKind kind);
    // The override set on its kind's state machine; nullptr (and an error log) when it is
    // broken or no weapon of the content names it.
    static std::shared_ptr<const engine::AnimatorOverrideController> Override(const std::string& name,
                                                                              WeaponKind kind);

    static std::string ControllerPath(WeaponKind kind);
    static std::string OverridePath(const std::string& name) { return std::string(folder) + name + ".json"; }
};
