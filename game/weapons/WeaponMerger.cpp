#include "game/weapons/WeaponMerger.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/stats/WeaponDataSO.h"
#include "game/utilities/Singleton.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"

void WeaponMerger::Awake() { singleton::Claim(instance, *this); }

void WeaponMerger::OnDestroy() { singleton::Release(instance, *this); }

bool WeaponMerger::CanMerge(Weapon& weapon) {
    // The highest level merges no further; the pair found before is kept.
    if (weapon.Level() >= maxLevel) return false;
    weaponsToMerge_.clear();
    weaponsToMerge_.emplace_back(weapon);
    if (!playerWeapons || !weapon.WeaponData()) return false;
    // Kinds are told apart by name, not by asset.
    const std::string& name = weapon.WeaponData()->Name();
    for (Weapon* other : playerWeapons->GetWeapons()) {
        if (!other || other == &weapon || !other->WeaponData()) continue;
        if (other->WeaponData()->Name() != name || other->Level() != weapon.Level()) continue;
        weaponsToMerge_.emplace_back(*other);
        return true;
    }
    return false;
}

void WeaponMerger::Merge() {
    if (weaponsToMerge_.size() < 2 || !weaponsToMerge_[0] || !weaponsToMerge_[1]) {
        engine::Log::Error("Something went wrong here...");
        return;
    }
    Weapon& kept = *weaponsToMerge_[0];
    // Gone at once, so the partner's slot is free for whatever the inventory does next.
    scene().DestroyImmediate(weaponsToMerge_[1]->gameObject());
    kept.Upgrade();
    weaponsToMerge_.clear();
    onMerge.Invoke(kept);
}

std::vector<Weapon*> WeaponMerger::weaponsToMerge() const {
    std::vector<Weapon*> pair;
    for (const auto& weapon : weaponsToMerge_) pair.push_back(weapon.get());
    return pair;
}
