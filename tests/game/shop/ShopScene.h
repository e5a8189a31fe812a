#pragma once
// The real main scene opened on the shop: the game's own content, the wallet, the player with
// six empty weapon slots, and every control of the shop screen as a player finds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"

class CurrencyManager;
class InventoryItemInfo;
class ObjectDataSO;
class PlayerObjects;
class PlayerWeapons;
class ShopItemContainer;
class ShopManager;
class ShopManagerUI;
class WeaponDataSO;
namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class ShopScene : public ::testing::Test {
protected:
    engine::testing::SceneHarness h{5};
    engine::testing::UiDriver driver{h.engine()};

    void SetUp() override;

    // The game enters the shop (a fresh draw of the unlocked offers).
    void EnterShop();
    // The wallet holds exactly this much.
    void SetCurrency(int amount);
    int Currency() const;

    ShopManager& Shop();
    ShopManagerUI& Panels();
    InventoryItemInfo& ItemInfo();
    PlayerWeapons& Weapons();
    PlayerObjects& Objects();
    // The offer cards in row order.
    std::vector<ShopItemContainer*> Cards();
    // The entries of the shop's inventory list and of the pause list, in order.
    std::vector<engine::GameObject*> ShopEntries();
    std::vector<engine::GameObject*> PauseEntries();
    // The first active button of that name, or nullptr.
    engine::Button* FindButton(const std::string& name);

    // Taps the active button of that name the way a player does; fails the test when there is none.
    void Click(const std::string& name);
    // Opens the inventory panel and waits for it to arrive, then taps the entry (1-based).
    void ShowEntry(int number);

    // A weapon of the shipped content, by name.
    static const WeaponDataSO& Weapon(const std::string& name);
    static const ObjectDataSO& Object(const std::string& name);
    // Puts a weapon straight into a slot.
    void PutWeapon(int slot, const WeaponDataSO& weapon, int level);
};
