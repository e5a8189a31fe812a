#pragma once
// Reads a weapon file (content/Data/Weapons/*.json).
#include <optional>

#include "game/content/ContentFields.h"
#include "game/content/WeaponAnimationSet.h"
#include "game/stats/WeaponDataSO.h"

class WeaponParser {
public:
    WeaponParser() = delete;

    // Fields: Name, Sprite, PurchasePrice, RecyclePrice (0 <= recycle <= purchase),
    // AttackSound, AnimatorOverride (optional: an animation override set of the template,
    // see WeaponAnimations), starter (optional, false), Prefab ("MeleeWeapon" or "RangeWeapon"),
    // aimLerp, size, attack, attackSpeed, criticalChance, criticalPercent, range, and the
    // template's own part: hitBox {width, height, offset} for MeleeWeapon, bullet {sprite,
    // moveSpeed, radius} for RangeWeapon.
    // The template's animations and the override set are read into animations.
    static std::optional<WeaponDataSO::Authored> Parse(ContentFields& fields, WeaponAnimationSet& animations);
};
