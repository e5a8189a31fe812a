/*
 * Works on the authored slot list, where a null slot reference is skipped when adding, ignored
 * when recycling and reported as empty.
 */
#include "game/weapons/PlayerWeapons.h"

#include "game/drops/CurrencyManager.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponPosition.h"
#include "game/weapons/WeaponPrefab.h"

bool PlayerWeapons::TryAddWeapon(const WeaponDataSO& weapon, int level) {
    for (const engine::Ref<WeaponPosition>& slot : weaponPositions) {
        if (!slot || slot->GetWeapon()) continue;
        slot->AssignWeapon(WeaponPrefab::Make(weapon), level);
        return true;
    }
    return false;
}

void PlayerWeapons::RecycleWeapon(int weaponIndex) {
    if (weaponIndex < 0 || weaponIndex >= static_cast<int>(weaponPositions.size())) return;
    WeaponPosition* slot = weaponPositions[static_cast<size_t>(weaponIndex)].get();
    if (!slot) return;
    // An empty slot pays nothing. The price is read before RemoveWeapon, while the weapon is still
    // in its slot.
    if (Weapon* weapon = slot->GetWeapon()) {
        if (CurrencyManager::instance) CurrencyManager::instance->AddCurrency(weapon->GetRecyclePrice());
    }
    slot->RemoveWeapon();
}

std::vector<Weapon*> PlayerWeapons::GetWeapons() const {
    std::vector<Weapon*> weapons;
    weapons.reserve(weaponPositions.size());
    for (const engine::Ref<WeaponPosition>& slot : weaponPositions)
        weapons.push_back(slot ? slot->GetWeapon() : nullptr);
    return weapons;
}
