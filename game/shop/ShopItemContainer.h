#pragma once
// One offer of the shop: a weapon at a level or an object, with its picture, its name in the
// level or rarity colour, its price, its stat rows and a purchase button that is enabled
// exactly while the wallet holds the price (it follows every change of the wallet, also
// while the shop is hidden). A lock keeps the offer through rerolls and from one shop visit
// to the next.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/stats/StatDictionary.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class ObjectDataSO;
class WeaponDataSO;

class ShopItemContainer : public engine::Component {
public:
    // Raised by the purchase button with the card and its weaponLevel.
    static inline engine::Event<ShopItemContainer&, int> onPurchased;

    // Authored (on the card template)
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Transform> statContainersParent;
    engine::Ref<engine::Button> purchaseButton;
    std::vector<engine::Ref<engine::Image>> levelDependentImages;
    engine::Ref<engine::Image> outline;
    engine::Ref<engine::Button> lockButton;
    engine::Ref<engine::Image> lockImage;
    std::string lockedSprite;
    std::string unlockedSprite;

    // Level index of a weapon offer (0 for an object offer).
    int weaponLevel = 0;

    bool IsLocked() const { return isLocked_; }
    const WeaponDataSO* WeaponData() const { return weaponData_; }
    const ObjectDataSO* ObjectData() const { return objectData_; }
    // What the offer costs: the level-scaled weapon price, or the object's price.
    int Price() const;

    // A weapon offer at the level index: name with " (lvl N)", level colours, scaled stats.
    void Configure(const WeaponDataSO& weaponData, int level);
    // An object offer: its name, rarity colours and stats.
    void Configure(const ObjectDataSO& objectData);

    // Bound to the card's lock button.
    void LockButtonCallback();
    // Names the card and its two buttons after its place in the row (1 to 6), so scripts
    // find "ShopItem2PurchaseButton" where a player sees the second card.
    void NameAfterPlace(int number);

    void Awake() override;

private:
    void ShowItem(const std::string& sprite, const std::string& name, int colorLevel,
                  const StatDictionary& stats);
    void ConfigureStatContainers(const StatDictionary& stats);
    void ListenToPurchaseButton();
    void Purchase();
    void UpdateLockVisuals();
    void CurrencyUpdatedCallback();

    bool isLocked_ = false;
    const WeaponDataSO* weaponData_ = nullptr;
    const ObjectDataSO* objectData_ = nullptr;
    engine::Connection currencyConnection_;
};
