#pragma once
// One weapon slot around the player. The weapon it holds sits at the slot, as its child.
// A slot is empty when it holds no weapon or when that weapon has been destroyed (a merge
// destroys the second weapon without telling its slot).
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class Weapon;

class WeaponPosition : public engine::Component {
public:
    // The weapon in the slot, or nullptr.
    Weapon* GetWeapon() const { return weapon_.get(); }

    // Creates the weapon from its template at the slot, then sets its level.
    void AssignWeapon(const engine::Prefab<Weapon>& weapon, int weaponLevel);
    // Removes the slot's weapon: the slot is free at once, the object goes at the frame's end.
    void RemoveWeapon();

private:
    engine::Ref<Weapon> weapon_;
};
