#pragma once
// The inventory: what the player carries, weapons by slot and then objects in the order they
// came, listed twice, in the shop (a tap opens the item info panel) and in the pause screen
// (entries only show). Both lists are rebuilt on entering the shop, after every purchase
// attempt, recycle and merge, and whenever the game is paused. Recycling pays the item's
// recycle price and closes the info panel; a merge keeps the panel open on the new weapon.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/flow/IGameStateListener.h"

namespace engine {
class Transform;
}

class InventoryItemContainer;
class InventoryItemInfo;
class ObjectDataSO;
class PlayerObjects;
class PlayerWeapons;
class ShopManagerUI;
class Weapon;

class InventoryManager : public engine::Component, public IGameStateListener {
public:
    // Raised after a carried weapon or object was recycled from its info panel.
    static inline engine::Event<> onItemRecycled;

    // Authored
    engine::Ref<PlayerWeapons> playerWeapons;
    engine::Ref<PlayerObjects> playerObjects;
    engine::Ref<engine::Transform> inventoryItemsParent;
    engine::Ref<engine::Transform> pauseInventoryItemsParent;
    engine::Prefab<InventoryItemContainer> inventoryItemContainer;
    engine::Ref<ShopManagerUI> shopManagerUI;
    engine::Ref<InventoryItemInfo> itemInfo;

    void GameStateChangedCallback(GameState gameState) override;

    void Awake() override;

private:
    void Configure();
    void AddWeaponEntries();
    void AddObjectEntries();
    InventoryItemContainer* AddEntry(engine::Transform* parent, const std::string& list);
    // What a tap on that shop entry does: show its item, while both the entry and this live.
    std::function<void()> ShowItemInfoOf(InventoryItemContainer& container);

    void ShowItemInfo(InventoryItemContainer& container);
    void ShowWeaponInfo(Weapon& weapon, int index);
    void ShowObjectInfo(const ObjectDataSO& objectData);
    void SetRecycleAction(std::function<void(InventoryManager&)> recycle);
    void RecycleWeapon(int index);
    void RecycleObject(const ObjectDataSO& objectToRecycle);
    void ItemPurchasedCallback();
    void WeaponMergedCallback(Weapon& mergedWeapon);

    int entriesMade_ = 0;
    engine::Connection pausedConnection_;
    engine::Connection purchasedConnection_;
    engine::Connection mergedConnection_;
};
