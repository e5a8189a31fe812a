#pragma once
// What a weapon asset says about the template it is built from. The template's kind decides
// how the weapon attacks and whether its range grows with level and with the player's Range;
// the other values tune the template for this weapon.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class WeaponKind {
    Melee,  // swings a hit box; range stays as authored
    Range,  // fires bullets; range scales with level and the player's Range stat
};

struct WeaponTemplate {
    // The hit box a melee weapon strikes with, centred offset units along the weapon's up axis.
    struct HitBox {
        float width = 0.f;
        float height = 0.f;
        float offset = 0.f;
    };
    // The bullet a range weapon fires.
    struct Bullet {
        std::string sprite;
        float moveSpeed = 0.f;  // world units per second
        float radius = 0.f;     // trigger circle, world units
    };

    std::string name = "MeleeWeapon";  // template name as content writes it
    WeaponKind kind = WeaponKind::Melee;
    float aimLerp = 8.f;  // how fast an idle weapon turns back to pointing up
    float size = 1.f;     // drawn length of the weapon sprite, world units
    HitBox hitBox;        // MeleeWeapon only
    Bullet bullet;        // RangeWeapon only

    // The template kinds content may name, e.g. "MeleeWeapon" -> Melee.
    static std::optional<WeaponKind> KindOf(std::string_view templateName);
    static const std::vector<std::string>& KnownNames();
};
