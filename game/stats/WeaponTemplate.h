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

    // The parts of a weapon's object tree that its animations may move, by path from the
    // weapon's own object. Melee: the swinging blade carries the picture, a swing trail and
    // the hit box. Range: the body carries the picture and a muzzle flash; the shooting
    // point stays put so a recoil does not move where bullets appear.
    static constexpr const char* bladePart = "Blade";
    static constexpr const char* bladeSpritePart = "Blade/Sprite";
    static constexpr const char* trailPart = "Blade/Trail";
    static constexpr const char* hitDetectionPart = "Blade/HitDetection";
    static constexpr const char* bodyPart = "Body";
    static constexpr const char* bodySpritePart = "Body/Sprite";
    static constexpr const char* flashPart = "Body/Flash";
    static constexpr const char* shootingPointPart = "ShootingPoint";

    std::string name = "MeleeWeapon";  // template name as content writes it
    WeaponKind kind = WeaponKind::Melee;
    float aimLerp = 8.f;  // how fast an idle weapon turns back to pointing up
    float size = 1.f;     // drawn length of the weapon sprite, world units
    HitBox hitBox;        // MeleeWeapon only
    Bullet bullet;        // RangeWeapon only

    // The template kinds content may name, e.g. "MeleeWeapon" -> Melee.
    static std::optional<WeaponKind> KindOf(std::string_view templateName);
    static const std::vector<std::string>& KnownNames();
    // The paths an animation of this kind may name ("" is the weapon itself).
    static const std::vector<std::string>& AnimatedParts(WeaponKind kind);
};
