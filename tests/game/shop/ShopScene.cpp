/*
 * Runs the real main scene for the shop tests and wraps its singletons, components and buttons in
 * short helpers. SetUp has to load the scene first, because the accessors dereference what they
 * find without a check. They look it up again on each call, so a list taken before a reroll or
 * purchase does not follow the change. Time moves only when the harness is stepped, which is why
 * helpers that start an animation or change the scene also step it.
 */
#include "tests/game/shop/ShopScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAutomation.h"
#include "game/content/ResourcesManager.h"
#include "game/drops/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerObjects.h"
#include "game/scenes/MainScene.h"
#include "game/shop/InventoryItemInfo.h"
#include "game/shop/InventoryManager.h"
#include "game/shop/ShopItemContainer.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopManagerUI.h"
#include "game/stats/ObjectDataSO.h"
#include "game/stats/WeaponDataSO.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponPosition.h"
#include "game/weapons/WeaponPrefab.h"
#include "tests/game/scenes/MainSceneStart.h"

void ShopScene::SetUp() {
    // A fatal failure here makes GoogleTest skip the test body, so no helper runs without a loaded
    // scene.
    ASSERT_TRUE(MainSceneStart::Load(h));
    // The side panels size themselves a frame after the start and fade out over half a second.
    h.StepSeconds(0.6f);
}

// May be called again during a test to get a new draw; locked cards carry over into it.
void ShopScene::EnterShop() {
    GameManager::instance->StartShop();
    h.Step(2);
}

// Empties the wallet and then adds the amount through the wallet's own methods, so listeners hear
// the change. Going from 5 to 100 passes through 0.
void ShopScene::SetCurrency(int amount) {
    CurrencyManager& wallet = *CurrencyManager::instance;
    wallet.UseCurrency(wallet.Currency());
    wallet.AddCurrency(amount);
}

int ShopScene::Currency() const { return CurrencyManager::instance->Currency(); }

ShopManager& ShopScene::Shop() { return *h.engine().scene().FindObjectOfType<ShopManager>(); }
ShopManagerUI& ShopScene::Panels() { return *h.engine().scene().FindObjectOfType<ShopManagerUI>(); }
InventoryItemInfo& ShopScene::ItemInfo() {
    return *h.engine().scene().FindObjectOfType<InventoryItemInfo>(true);
}
PlayerWeapons& ShopScene::Weapons() { return *Player::instance->GetComponent<PlayerWeapons>(); }
PlayerObjects& ShopScene::Objects() { return *Player::instance->GetComponent<PlayerObjects>(); }

// Child order under the container is the row order, so index 0 is the leftmost place that
// "ShopItem1" names.
std::vector<ShopItemContainer*> ShopScene::Cards() {
    std::vector<ShopItemContainer*> cards;
    for (engine::Transform* child : Shop().containersParent->children())
        cards.push_back(child->gameObject().GetComponent<ShopItemContainer>());
    return cards;
}

namespace {
// A null parent gives an empty list, so a missing list shows up in a test as a wrong count.
std::vector<engine::GameObject*> ChildrenOf(const engine::Transform* parent) {
    std::vector<engine::GameObject*> children;
    if (!parent) return children;
    for (engine::Transform* child : parent->children()) children.push_back(&child->gameObject());
    return children;
}
}  // namespace

std::vector<engine::GameObject*> ShopScene::ShopEntries() {
    return ChildrenOf(Panels().inventoryPanel->Find("InventoryItems"));
}

std::vector<engine::GameObject*> ShopScene::PauseEntries() {
    return ChildrenOf(
        h.engine().scene().FindObjectOfType<InventoryManager>()->pauseInventoryItemsParent.get());
}

engine::Button* ShopScene::FindButton(const std::string& name) {
    return engine::UiAutomation::FindActiveButton(h.engine().scene(), name);
}

// The assertion leaves only this helper. The calling test is marked as failed but goes on with its
// next line.
void ShopScene::Click(const std::string& name) {
    ASSERT_TRUE(driver.ClickButton(name)) << "no active button " << name;
}

// The first wait lets the inventory arrive before its entry is tapped, the second lets the item
// info open before a test reads it.
void ShopScene::ShowEntry(int number) {
    Panels().ShowInventory();
    h.StepSeconds(0.6f);
    Click("InventoryItem" + std::to_string(number) + "Button");
    h.StepSeconds(0.4f);
}

// An unknown name fails the test without stopping it, since a fatal assertion cannot be used in a
// function that returns a value. The first weapon is returned to keep the reference valid.
const WeaponDataSO& ShopScene::Weapon(const std::string& name) {
    for (const WeaponDataSO* weapon : ResourcesManager::Weapons()) {
        if (weapon->Name() == name) return *weapon;
    }
    ADD_FAILURE() << "no weapon " << name;
    return *ResourcesManager::Weapons().front();
}

const ObjectDataSO& ShopScene::Object(const std::string& name) {
    for (const ObjectDataSO* object : ResourcesManager::Objects()) {
        if (object->Name() == name) return *object;
    }
    ADD_FAILURE() << "no object " << name;
    return *ResourcesManager::Objects().front();
}

// Bypasses the shop and the wallet. Slots run from 0 to 5 and levels start at 0, so level 3 is
// what the panel shows as "lvl 4".
void ShopScene::PutWeapon(int slot, const WeaponDataSO& weapon, int level) {
    Weapons().weaponPositions[static_cast<size_t>(slot)]->AssignWeapon(WeaponPrefab::Make(weapon), level);
    h.Step(1);
}
