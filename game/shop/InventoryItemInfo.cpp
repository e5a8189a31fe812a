/*
 * Fills the one info panel that weapons and objects share. Each public overload gathers picture,
 * name, colour, price and stats for the private overload, and then sets the merge button, which is
 * the only part that differs by kind.
 */
#include "game/shop/InventoryItemInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/stats/ColorHolder.h"
#include "game/stats/ObjectDataSO.h"
#include "game/stats/WeaponDataSO.h"
#include "game/stats/WeaponStatsCalculator.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponMerger.h"
#include "game/widgets/StatContainerManager.h"

void InventoryItemInfo::Configure(Weapon& weapon) {
    const WeaponDataSO* data = weapon.WeaponData();
    // A weapon without data leaves the panel exactly as it was, merge button included.
    if (!data) return;
    const int level = weapon.Level();
    // Levels count from 0 but are shown from 1, so level 0 reads "(lvl 1)".
    Configure(data->Sprite(), data->Name() + "(lvl " + std::to_string(level + 1) + ")",
              ColorHolder::GetColor(level), WeaponStatsCalculator::GetRecyclePrice(*data, level),
              WeaponStatsCalculator::GetStats(*data, level));
    ConfigureMergeButton(weapon);
}

void InventoryItemInfo::Configure(const ObjectDataSO& objectData) {
    Configure(objectData.Icon(), objectData.Name(), ColorHolder::GetColor(objectData.Rarity()),
              objectData.RecyclePrice(), objectData.BaseStats());
    // The panel may have shown a weapon before, so the button has to be hidden explicitly.
    if (mergeButton) mergeButton->gameObject().SetActive(false);
}

void InventoryItemInfo::Configure(const std::string& itemIcon, const std::string& name,
                                  engine::Color containerColor, int recyclePrice,
                                  const StatDictionary& stats) {
    if (icon) icon->sprite = itemIcon;
    if (itemNameText) {
        itemNameText->text = name;
        itemNameText->color = containerColor;
    }
    if (recyclePriceText) recyclePriceText->text = std::to_string(recyclePrice);
    if (container) container->color = containerColor;
    if (statsParent) StatContainerManager::GenerateStatContainers(stats, *statsParent);
}

void InventoryItemInfo::ConfigureMergeButton(Weapon& weapon) {
    if (!mergeButton) return;
    // Switched on again because an object shown earlier may have hidden it.
    mergeButton->gameObject().SetActive(true);
    // Asking also makes the merger remember the pair that the button merges.
    mergeButton->interactable = WeaponMerger::instance && WeaponMerger::instance->CanMerge(weapon);
    mergeButton->onClick.RemoveAllListeners();
    // The listener carries no weapon: it merges whatever pair the merger remembered last. The
    // merger is checked again because the click comes later than this setup.
    mergeButton->onClick.AddListener([] {
        if (WeaponMerger::instance) WeaponMerger::instance->Merge();
    });
}
