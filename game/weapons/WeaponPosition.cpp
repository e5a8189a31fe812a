/*
 * Fills a slot by instantiating a weapon template under its own transform, and empties it by
 * destroying the held object.
 */
#include "game/weapons/WeaponPosition.h"

#include "engine/core/Scene.h"
#include "game/weapons/Weapon.h"

void WeaponPosition::AssignWeapon(const engine::Prefab<Weapon>& weapon, int weaponLevel) {
    // An empty template changes nothing: a weapon already held stays.
    if (!weapon) return;
    Weapon& created = scene().Instantiate(weapon, &transform());
    created.transform().SetLocalPosition({0.f, 0.f, 0.f});
    created.transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
    weapon_ = created;
    weapon_->UpgradeTo(weaponLevel);
}

void WeaponPosition::RemoveWeapon() {
    if (weapon_) scene().Destroy(weapon_->gameObject());
    weapon_.reset();
}
