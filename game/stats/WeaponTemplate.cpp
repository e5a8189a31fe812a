/*
 * Maps template names to weapon kinds and lists the object paths each kind's animations may move.
 */
#include "game/stats/WeaponTemplate.h"

// The match is exact, and an unknown name gives nullopt, not a default kind. A name added here
// must also go into KnownNames, which is a separate list.
std::optional<WeaponKind> WeaponTemplate::KindOf(std::string_view templateName) {
    if (templateName == "MeleeWeapon") return WeaponKind::Melee;
    if (templateName == "RangeWeapon") return WeaponKind::Range;
    return std::nullopt;
}

const std::vector<std::string>& WeaponTemplate::KnownNames() {
    static const std::vector<std::string> names{"MeleeWeapon", "RangeWeapon"};
    return names;
}

const std::vector<std::string>& WeaponTemplate::AnimatedParts(WeaponKind kind) {
    static const std::vector<std::string> melee{"", bladePart, bladeSpritePart, trailPart, hitDetectionPart};
    static const std::vector<std::string> range{"", bodyPart, bodySpritePart, flashPart};
    return kind == WeaponKind::Melee ? melee : range;
}
