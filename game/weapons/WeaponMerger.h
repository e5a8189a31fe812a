#pragma once
// Merges two carried weapons of the same name and level into one of the next level. The
// inventory first asks CanMerge about the weapon it shows, which also remembers the pair;
// the merge button then calls Merge on that pair.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class PlayerWeapons;
class Weapon;

class WeaponMerger : public engine::Component {
public:
    static inline engine::Ref<WeaponMerger> instance;
    // Raised after a merge with the upgraded weapon.
    static inline engine::Event<Weapon&> onMerge;

    // The highest level index a merge can reach (shown as lvl 4).
    static constexpr int maxLevel = 3;

    // Authored
    engine::Ref<PlayerWeapons> playerWeapons;

    // True when another carried weapon has the same name and level; the first such one in
    // slot order becomes the weapon's partner for Merge.
    bool CanMerge(Weapon& weapon);
    // Destroys the partner and upgrades the weapon asked about.
    void Merge();

    // The pair the last CanMerge found (the weapon asked about first).
    std::vector<Weapon*> weaponsToMerge() const;

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<Weapon>> weaponsToMerge_;
};
