#pragma once
// The weapon templates: builds a weapon's object tree from its data asset, so a slot can
// instantiate it. A melee weapon is a blade that swings (picture, swing trail and hit box
// on it); a range weapon is a body that recoils (picture and muzzle flash) with a shooting
// point in front, and its bullets are a template of their own.
//
//   <Name>            Weapon, Animator (its kind's state machine, the asset's override set)
//     Blade           rotates / scales in a swing          (MeleeWeapon)
//       Sprite        the weapon's picture, pointing along the weapon's up axis
//       Trail         the swing trail, shown during the slash
//       HitDetection  centre of the hit box; its box collider gives the size
//     Body            recoils                               (RangeWeapon)
//       Sprite
//       Flash         the muzzle flash
//     ShootingPoint   where bullets appear
#include "engine/core/Prefab.h"

class Bullet;
class Weapon;
class WeaponDataSO;

class WeaponPrefab {
public:
    WeaponPrefab() = delete;

    // The template of this weapon; the asset must outlive every copy made from it.
    static engine::Prefab<Weapon> Make(const WeaponDataSO& weaponData);
    // The bullet template of a range weapon.
    static engine::Prefab<Bullet> MakeBullet(const WeaponDataSO& weaponData);
};
