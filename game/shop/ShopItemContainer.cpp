/*
 * Turns a weapon or object definition into a buyable card and keeps its button in step with the
 * wallet. Both Configure overloads store the data first and then go through ShowItem, which writes
 * the visuals, rebuilds the stat rows and rebinds the purchase button. A click raises the static
 * onPurchased event; the card itself takes no money and hands over no item, which is left to the
 * listener.
 */
#include "game/shop/ShopItemContainer.h"

#include "engine/core/IfAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/drops/CurrencyManager.h"
#include "game/stats/ColorHolder.h"
#include "game/stats/ObjectDataSO.h"
#include "game/stats/WeaponDataSO.h"
#include "game/stats/WeaponStatsCalculator.h"
#include "game/widgets/StatContainerManager.h"

void ShopItemContainer::Awake() {
    currencyConnection_ = CurrencyManager::onUpdated.Connect([this] { CurrencyUpdatedCallback(); });
    // A card configured before it woke (its row was hidden) catches up with the wallet.
    if (weaponData_ || objectData_) CurrencyUpdatedCallback();
}

// The Configure overloads clear each other's pointer, so at most one is set. A card not configured
// yet costs 0.
int ShopItemContainer::Price() const {
    if (weaponData_) return WeaponStatsCalculator::GetPurchasePrice(*weaponData_, weaponLevel);
    return objectData_ ? objectData_->Price() : 0;
}

// The fields are set before ShowItem because it reads them back through Price(). The level counts
// from zero, so level 0 is shown as "(lvl 1)".
void ShopItemContainer::Configure(const WeaponDataSO& weaponData, int level) {
    weaponData_ = &weaponData;
    objectData_ = nullptr;
    weaponLevel = level;
    const std::string name = weaponData.Name() + " (lvl " + std::to_string(level + 1) + ")";
    ShowItem(weaponData.Sprite(), name, level, WeaponStatsCalculator::GetStats(weaponData, level));
}

void ShopItemContainer::Configure(const ObjectDataSO& objectData) {
    objectData_ = &objectData;
    // Price() looks at the weapon first, so a leftover pointer would keep charging for the old
    // weapon.
    weaponData_ = nullptr;
    weaponLevel = 0;
    ShowItem(objectData.Icon(), objectData.Name(), objectData.Rarity(), objectData.BaseStats());
}

void ShopItemContainer::ShowItem(const std::string& sprite, const std::string& name, int colorLevel,
                                 const StatDictionary& stats) {
    if (icon) icon->sprite = sprite;
    const engine::Color color = ColorHolder::GetColor(colorLevel);
    if (nameText) {
        nameText->text = name;
        nameText->color = color;
    }
    if (priceText) priceText->text = std::to_string(Price());
    for (const auto& image : levelDependentImages) {
        if (image) image->color = color;
    }
    if (outline) outline->color = ColorHolder::GetOutlineColor(colorLevel);
    ConfigureStatContainers(stats);
    ListenToPurchaseButton();
}

void ShopItemContainer::ConfigureStatContainers(const StatDictionary& stats) {
    if (statContainersParent) StatContainerManager::GenerateStatContainers(stats, *statContainersParent);
}

void ShopItemContainer::ListenToPurchaseButton() {
    if (!purchaseButton) return;
    // Configuring a card again must leave one listener; two would raise onPurchased twice for one
    // click.
    purchaseButton->onClick.RemoveAllListeners();
    purchaseButton->onClick.AddListener(
        engine::IfAlive(this, [](ShopItemContainer& card) { card.Purchase(); }));
    // The price may have changed without any change of the wallet, so the button is checked again
    // here.
    CurrencyUpdatedCallback();
}

void ShopItemContainer::Purchase() { onPurchased.Invoke(*this, weaponLevel); }

void ShopItemContainer::LockButtonCallback() {
    isLocked_ = !isLocked_;
    UpdateLockVisuals();
}

void ShopItemContainer::NameAfterPlace(int number) {
    const std::string name = "ShopItem" + std::to_string(number);
    gameObject().SetName(name);
    if (purchaseButton) purchaseButton->gameObject().SetName(name + "PurchaseButton");
    if (lockButton) lockButton->gameObject().SetName(name + "LockButton");
}

void ShopItemContainer::UpdateLockVisuals() {
    if (lockImage) lockImage->sprite = isLocked_ ? lockedSprite : unlockedSprite;
}

// Without a wallet the button stays disabled.
void ShopItemContainer::CurrencyUpdatedCallback() {
    if (!purchaseButton) return;
    purchaseButton->interactable =
        CurrencyManager::instance && CurrencyManager::instance->HasEnoughCurrency(Price());
}
