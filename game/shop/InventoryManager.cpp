/*
 * Keeps the two inventory lists in step with what the player carries and runs the actions of the
 * info panel. Configure is the single way to refresh: it empties both lists and makes every entry
 * anew, so no entry is ever updated in place. A tap on a shop entry goes through ShowItemInfo,
 * which fills the panel and binds the recycle button to that item; recycling then changes the
 * player's components, raises the event and comes back to Configure.
 */
#include "game/shop/InventoryManager.h"

#include <string>
#include <vector>

#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerObjects.h"
#include "game/shop/InventoryItemContainer.h"
#include "game/shop/InventoryItemInfo.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopManagerUI.h"
#include "game/utilities/TransformExtensions.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponMerger.h"

void InventoryManager::Awake() {
    // The events are static and these lambdas hold a plain this, so they must not run once the
    // component is gone; the connections are kept as members to tie the two together.
    pausedConnection_ = GameManager::onGamePaused.Connect([this] { Configure(); });
    purchasedConnection_ = ShopManager::onItemPurchased.Connect([this] { ItemPurchasedCallback(); });
    mergedConnection_ =
        WeaponMerger::onMerge.Connect([this](Weapon& weapon) { WeaponMergedCallback(weapon); });
}

void InventoryManager::GameStateChangedCallback(GameState gameState) {
    if (gameState == GameState::SHOP) Configure();
}

void InventoryManager::Configure() {
    // Restarted with the lists, so entry names begin at 1 again after each rebuild.
    entriesMade_ = 0;
    if (inventoryItemsParent) TransformExtensions::Clear(*inventoryItemsParent);
    if (pauseInventoryItemsParent) TransformExtensions::Clear(*pauseInventoryItemsParent);
    AddWeaponEntries();
    AddObjectEntries();
}

void InventoryManager::AddWeaponEntries() {
    if (!playerWeapons) return;
    const std::vector<Weapon*> weapons = playerWeapons->GetWeapons();
    for (size_t i = 0; i < weapons.size(); ++i) {
        // Empty slots are skipped but still count for the index, because recycling works by slot.
        // With slots {A, empty, B} the entries are numbered 1 and 2 while their indices are 0 and
        // 2.
        if (!weapons[i]) continue;
        const int index = static_cast<int>(i);
        // Counted once per item and not per list, so the same item has the same number in both.
        ++entriesMade_;
        if (InventoryItemContainer* entry = AddEntry(inventoryItemsParent.get(), "InventoryItem"))
            entry->Configure(*weapons[i], index, ShowItemInfoOf(*entry));
        // The null callback makes the pause entry display only and takes it out of the focus
        // order.
        if (InventoryItemContainer* entry = AddEntry(pauseInventoryItemsParent.get(), "PauseInventoryItem"))
            entry->Configure(*weapons[i], index, nullptr);
    }
}

void InventoryManager::AddObjectEntries() {
    if (!playerObjects) return;
    // A copy: nothing here changes the list, but an entry must never walk a list that moves.
    const std::vector<const ObjectDataSO*> objects = playerObjects->Objects();
    for (const ObjectDataSO* object : objects) {
        if (!object) continue;
        // Carries on from the weapons: after two weapons the first object is number 3.
        ++entriesMade_;
        if (InventoryItemContainer* entry = AddEntry(inventoryItemsParent.get(), "InventoryItem"))
            entry->Configure(*object, ShowItemInfoOf(*entry));
        if (InventoryItemContainer* entry = AddEntry(pauseInventoryItemsParent.get(), "PauseInventoryItem"))
            entry->Configure(*object, nullptr);
    }
}

InventoryItemContainer* InventoryManager::AddEntry(engine::Transform* parent, const std::string& list) {
    if (!parent) return nullptr;
    InventoryItemContainer& entry = scene().Instantiate(inventoryItemContainer, parent);
    // Named for scripts after its place: "InventoryItem3Button" is the third entry.
    entry.gameObject().SetName(list + std::to_string(entriesMade_) + "Button");
    return &entry;
}

std::function<void()> InventoryManager::ShowItemInfoOf(InventoryItemContainer& container) {
    // Held as a Ref because a rebuild can destroy the entry while its callback still exists.
    engine::Ref<InventoryItemContainer> entry(container);
    return engine::IfAlive(this, [entry](InventoryManager& manager) {
        if (entry) manager.ShowItemInfo(*entry);
    });
}

void InventoryManager::ShowItemInfo(InventoryItemContainer& container) {
    // An entry whose weapon is gone and that has no object data falls through both branches, so
    // the tap does nothing.
    if (container.Weapon()) {
        ShowWeaponInfo(*container.Weapon(), container.Index());
    } else if (container.ObjectData()) {
        ShowObjectInfo(*container.ObjectData());
    }
}

void InventoryManager::ShowWeaponInfo(Weapon& weapon, int index) {
    if (!itemInfo) return;
    itemInfo->Configure(weapon);
    // Only the slot index is captured, so the action does not depend on the entry or the weapon
    // reference staying valid.
    SetRecycleAction([index](InventoryManager& manager) { manager.RecycleWeapon(index); });
    if (shopManagerUI) shopManagerUI->ShowItemInfo();
}

void InventoryManager::ShowObjectInfo(const ObjectDataSO& objectData) {
    if (!itemInfo) return;
    itemInfo->Configure(objectData);
    // The action captures the data's address and not the entry, which the next rebuild replaces.
    const ObjectDataSO* object = &objectData;
    SetRecycleAction([object](InventoryManager& manager) { manager.RecycleObject(*object); });
    if (shopManagerUI) shopManagerUI->ShowItemInfo();
}

// Callers must have checked itemInfo, which is used here directly.
void InventoryManager::SetRecycleAction(std::function<void(InventoryManager&)> recycle) {
    engine::Button* button = itemInfo->RecycleButton();
    if (!button) return;
    // One button serves each item in turn, so the action of the item shown before has to go first.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(engine::IfAlive(this, std::move(recycle)));
}

void InventoryManager::RecycleWeapon(int index) {
    // The weapon is recycled before the event and the rebuild, so listeners and both lists see the
    // inventory after the change.
    if (playerWeapons) playerWeapons->RecycleWeapon(index);
    onItemRecycled.Invoke();
    Configure();
    if (shopManagerUI) shopManagerUI->HideItemInfo();
    engine::Log::Info("Recycling weapon at index " + std::to_string(index));
}

void InventoryManager::RecycleObject(const ObjectDataSO& objectToRecycle) {
    if (playerObjects) playerObjects->RecycleObject(objectToRecycle);
    onItemRecycled.Invoke();
    Configure();
    if (shopManagerUI) shopManagerUI->HideItemInfo();
}

void InventoryManager::ItemPurchasedCallback() { Configure(); }

void InventoryManager::WeaponMergedCallback(Weapon& mergedWeapon) {
    Configure();
    // Filling the panel again also asks the merger about the new weapon, so the merge button shows
    // whether it can be merged further.
    if (itemInfo) itemInfo->Configure(mergedWeapon);
}
