#pragma once
// The shop between waves. Every visit draws a fresh row of six offers (locked cards stay in
// front, in their order): a few weapons at level 1 or 2 first, then objects. The player can
// redraw the unlocked offers for the fixed reroll price, or for free after watching a
// rewarded ad, and buys offers from their cards. A weapon bought with every slot taken
// changes nothing; either way the inventory hears of the attempt.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/flow/IGameStateListener.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

class AdMobManager;
class PlayerObjects;
class PlayerWeapons;
class ShopItemContainer;

class ShopManager : public engine::Component, public IGameStateListener {
public:
    // The row holds this many cards after every draw, locked ones included.
    static constexpr int rowSize = 6;
    // How long the notice of an ad-paid reroll stays, in seconds of game time.
    static constexpr float rerollToastSeconds = 2.f;

    // Raised after every object purchase and every attempt to buy a weapon.
    static inline engine::Event<> onItemPurchased;
    // Raised only when an item changed hands (not for a weapon that found no free slot).
    static inline engine::Event<> onItemBought;
    // Raised after every fresh row of offers drawn by the player, paid or by an ad.
    static inline engine::Event<> onRerolled;

    // Authored
    engine::Ref<engine::Transform> containersParent;
    engine::Prefab<ShopItemContainer> shopItemContainerPrefab;
    engine::Ref<PlayerWeapons> playerWeapons;
    engine::Ref<PlayerObjects> playerObjects;
    engine::Ref<engine::Button> rerollButton;
    // Never changed while the game runs.
    int rerollPrice = 0;
    engine::Ref<engine::Text> rerollPriceText;
    engine::Ref<::AdMobManager> AdMobManager;
    engine::Ref<engine::GameObject> RerollToast;

    void GameStateChangedCallback(GameState gameState) override;

    // Bound to the reroll button, which is only enabled while the player can pay.
    void Reroll();
    // Bound to the ad reroll button: a rewarded ad whose reward is testad.
    void ShowAd();
    // The ad's reward: a free reroll and its notice for two seconds.
    void testad();
    void offrerol();

    void Awake() override;

private:
    void Configure();
    void UpdateRerollVisuals();
    void CurrencyUpdatedCallback();
    void ItemPurchasedCallback(ShopItemContainer& container, int weaponLevel);
    void TryPurchaseWeapon(ShopItemContainer& container, int weaponLevel);
    void PurchaseObject(ShopItemContainer& container);
    // Takes the card out of the row at once and destroys it at the frame's end.
    void RemoveCard(ShopItemContainer& container);
    ShopItemContainer& AddCard();
    void NameCards();

    engine::Connection currencyConnection_;
    engine::Connection purchasedConnection_;
};
