/*
 * Draws the row of offers, sells from it and handles both kinds of reroll. Entering the SHOP
 * state, a paid reroll and an ad reward all lead to Configure, which drops the unlocked cards and
 * fills the free places. Cards report clicks through the static event connected in Awake, and the
 * purchase methods then hand over the item, charge the wallet and remove the card. Wallet updates
 * refresh the reroll button.
 */
#include "game/shop/ShopManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/IfAlive.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMobManager.h"
#include "game/content/ResourcesManager.h"
#include "game/drops/CurrencyManager.h"
#include "game/player/PlayerObjects.h"
#include "game/shop/ShopItemContainer.h"
#include "game/stats/WeaponStatsCalculator.h"
#include "game/weapons/PlayerWeapons.h"

void ShopManager::Awake() {
    currencyConnection_ = CurrencyManager::onUpdated.Connect([this] { CurrencyUpdatedCallback(); });
    purchasedConnection_ =
        ShopItemContainer::onPurchased.Connect([this](ShopItemContainer& container, int weaponLevel) {
            ItemPurchasedCallback(container, weaponLevel);
        });
}

void ShopManager::GameStateChangedCallback(GameState gameState) {
    if (gameState != GameState::SHOP) return;
    Configure();
    UpdateRerollVisuals();
}

void ShopManager::Configure() {
    if (!containersParent) return;
    // The cards are collected first because RemoveCard takes children out of the very list this
    // loop walks.
    std::vector<ShopItemContainer*> unlocked;
    for (engine::Transform* child : containersParent->children()) {
        auto* card = child->gameObject().GetComponent<ShopItemContainer>();
        if (!card || !card->IsLocked()) unlocked.push_back(card);
    }
    for (ShopItemContainer* card : unlocked) {
        if (card) RemoveCard(*card);
    }

    // RemoveCard has detached the dropped cards by now, so with two locked cards childCount is 2
    // and free is 4. The min keeps the lower bound from passing the upper one: with one free place
    // it is 1, not 2.
    const int free = rowSize - containersParent->childCount();
    const int weapons = engine::Random::Range(std::min(2, free), free);
    for (int i = 0; i < weapons; ++i) {
        const WeaponDataSO* weapon = ResourcesManager::GetRandomWeapon();
        ShopItemContainer& card = AddCard();
        const int level = engine::Random::Range(0, 2);
        if (weapon) card.Configure(*weapon, level);
    }
    for (int i = weapons; i < free; ++i) {
        const ObjectDataSO* object = ResourcesManager::GetRandomObject();
        ShopItemContainer& card = AddCard();
        if (object) card.Configure(*object);
    }
    NameCards();
}

ShopItemContainer& ShopManager::AddCard() {
    return scene().Instantiate(shopItemContainerPrefab, containersParent.get());
}

void ShopManager::RemoveCard(ShopItemContainer& container) {
    // Detaching at once keeps childCount and the numbering right before the object is gone. The
    // later destruction also lets a card be removed from within its own button's click.
    container.transform().SetParent(nullptr);
    scene().Destroy(container.gameObject());
    NameCards();
}

// Counts cards, not children, so the numbers have no gaps. Once the second of six cards is sold,
// the former third becomes ShopItem2.
void ShopManager::NameCards() {
    if (!containersParent) return;
    int number = 0;
    for (engine::Transform* child : containersParent->children()) {
        if (auto* card = child->gameObject().GetComponent<ShopItemContainer>())
            card->NameAfterPlace(++number);
    }
}

// Expects the price to be covered: the balance is compared in UpdateRerollVisuals, not here.
void ShopManager::Reroll() {
    Configure();
    if (CurrencyManager::instance) CurrencyManager::instance->UseCurrency(rerollPrice);
    onRerolled.Invoke();
}

void ShopManager::UpdateRerollVisuals() {
    if (rerollPriceText) rerollPriceText->text = std::to_string(rerollPrice);
    if (rerollButton) {
        rerollButton->interactable =
            CurrencyManager::instance && CurrencyManager::instance->HasEnoughCurrency(rerollPrice);
    }
}

void ShopManager::CurrencyUpdatedCallback() { UpdateRerollVisuals(); }

// The member AdMobManager hides the class of the same name in here, hence the leading :: on the
// type.
void ShopManager::ShowAd() {
    // The manager that outlives scene loads is the one to ask once this scene's own has gone.
    ::AdMobManager* ads = AdMobManager ? AdMobManager.get() : ::AdMobManager::Instance.get();
    if (!ads) return;
    ads->ShowRewardedAd(engine::IfAlive(this, &ShopManager::testad));
}

void ShopManager::testad() {
    if (RerollToast) RerollToast->SetActive(true);
    Configure();
    Invoke(&ShopManager::offrerol, rerollToastSeconds);
    onRerolled.Invoke();
}

void ShopManager::offrerol() {
    if (RerollToast) RerollToast->SetActive(false);
}

void ShopManager::ItemPurchasedCallback(ShopItemContainer& container, int weaponLevel) {
    if (container.WeaponData()) {
        TryPurchaseWeapon(container, weaponLevel);
    } else {
        PurchaseObject(container);
    }
}

void ShopManager::TryPurchaseWeapon(ShopItemContainer& container, int weaponLevel) {
    const WeaponDataSO& weapon = *container.WeaponData();
    // The weapon is added before any money is taken, so a refusal costs nothing and the card stays
    // in the row.
    if (playerWeapons && playerWeapons->TryAddWeapon(weapon, weaponLevel)) {
        if (CurrencyManager::instance)
            CurrencyManager::instance->UseCurrency(
                WeaponStatsCalculator::GetPurchasePrice(weapon, weaponLevel));
        RemoveCard(container);
        onItemBought.Invoke();
    }
    onItemPurchased.Invoke();
}

void ShopManager::PurchaseObject(ShopItemContainer& container) {
    if (!container.ObjectData()) return;
    if (playerObjects) playerObjects->AddObject(*container.ObjectData());
    if (CurrencyManager::instance) CurrencyManager::instance->UseCurrency(container.ObjectData()->Price());
    // The card goes last because its data is still read for the item and the price above.
    RemoveCard(container);
    onItemBought.Invoke();
    onItemPurchased.Invoke();
}
