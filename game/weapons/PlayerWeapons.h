#pragma once
// The player's weapon slots, in slot order. A new weapon goes into the first free slot; a
// slot's weapon can be recycled for its level-scaled recycle price.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Weapon;
class WeaponDataSO;
class WeaponPosition;

class PlayerWeapons : public engine::Component {
public:
    // Authored: the slots; their number is how many weapons the player can carry.
    std::vector<engine::Ref<WeaponPosition>> weaponPositions;

    // Puts the weapon at that level into the first free slot; false when every slot is taken.
    bool TryAddWeapon(const WeaponDataSO& weapon, int level);
    // Pays the slot's weapon's recycle price and frees the slot; other indexes do nothing.
    void RecycleWeapon(int weaponIndex);
    // One entry per slot, in slot order; nullptr for an empty slot.
    std::vector<Weapon*> GetWeapons() const;
};
