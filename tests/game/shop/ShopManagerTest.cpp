// The shop's offers, rerolls, locks and purchases in the real main scene.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/ResourcesManager.h"
#include "game/drops/CurrencyManager.h"
#include "game/player/PlayerObjects.h"
#include "game/shop/ShopBuilder.h"
#include "game/shop/ShopItemContainer.h"
#include "game/shop/ShopManager.h"
#include "game/stats/ObjectDataSO.h"
#include "game/stats/WeaponDataSO.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "tests/game/shop/ShopScene.h"

namespace {

// Each weapon count a case allows must turn up at least once in this many draws. A smaller number
// makes it likelier that a rare count is missed and the test fails.
constexpr int kRerolls = 40;

// How many cards of a row, after the locked ones, are weapons; and whether every weapon card
// comes before every object card.
struct NewCards {
    int weapons = 0;
    bool weaponsFirst = true;
};

// Walks the cards from the first unlocked place. Weapon, object, weapon counts two weapons and
// clears weaponsFirst, because the last weapon follows an object. When the whole row is locked the
// loop does not run, leaving zero weapons and weaponsFirst true.
NewCards CountNewCards(const std::vector<ShopItemContainer*>& cards, size_t locked) {
    NewCards counted;
    bool objectSeen = false;
    for (size_t i = locked; i < cards.size(); ++i) {
        // A card without weapon data is taken to be an object card.
        if (cards[i]->WeaponData()) {
            ++counted.weapons;
            if (objectSeen) counted.weaponsFirst = false;
        } else {
            objectSeen = true;
        }
    }
    return counted;
}

using ShopOffers = ShopScene;

// The row has six places, and objects fill what locked cards and new weapons leave. With three
// locked, three places remain: two weapons and one object. With five locked, the single place goes
// to a weapon.
TEST_F(ShopOffers, EveryDrawFillsTheRowWithWeaponsFirstAndKeepsTheLockedCardsInFront) {
    // Locked cards, and the weapon counts a reroll may draw for the places left.
    struct Case {
        int locked;
        std::set<int> weaponCounts;
    };
    const Case cases[] = {
        {0, {2, 3, 4, 5}}, {1, {2, 3, 4}}, {2, {2, 3}}, {3, {2}}, {4, {2}}, {5, {1}}, {6, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("locked cards: " + std::to_string(c.locked));
        EnterShop();
        std::vector<ShopItemContainer*> locked;
        for (ShopItemContainer* card : Cards()) {
            if (static_cast<int>(locked.size()) == c.locked) break;
            // The callback toggles the lock. The same call at the end of the case unlocks these
            // cards, so that the next case starts with none locked.
            card->LockButtonCallback();
            locked.push_back(card);
        }
        std::set<int> seen;
        for (int i = 0; i < kRerolls; ++i) {
            // Refilled before every reroll, so the wallet cannot run out and the charge is
            // measured from a known balance.
            SetCurrency(100);
            Shop().Reroll();
            EXPECT_EQ(Currency(), 100 - ShopBuilder::rerollPrice);
            h.Step(1);
            const std::vector<ShopItemContainer*> cards = Cards();
            ASSERT_EQ(cards.size(), 6u);
            // Compares the card objects themselves: a locked card must be the same instance, not a
            // new card with an equal offer.
            for (size_t k = 0; k < locked.size(); ++k) EXPECT_EQ(cards[k], locked[k]) << "locked card " << k;
            const NewCards fresh = CountNewCards(cards, locked.size());
            EXPECT_TRUE(fresh.weaponsFirst);
            seen.insert(fresh.weapons);
        }
        // The sets must match exactly. A count outside the case fails, and so does an allowed
        // count that was not drawn.
        EXPECT_EQ(seen, c.weaponCounts);
        for (ShopItemContainer* card : locked) card->LockButtonCallback();
    }
}

// Follows one card through a paid reroll and a second visit. The fourth place can hold a weapon or
// an object, depending on the draw, so both data pointers are recorded and compared.
TEST_F(ShopOffers, ALockedFourthCardIsFirstAfterARerollAndKeepsItsOffer) {
    EnterShop();
    ShopItemContainer* fourth = Cards()[3];
    const WeaponDataSO* weapon = fourth->WeaponData();
    const ObjectDataSO* object = fourth->ObjectData();
    const int level = fourth->weaponLevel;
    Click("ShopItem4LockButton");
    EXPECT_TRUE(fourth->IsLocked());
    EXPECT_EQ(fourth->lockImage->sprite, fourth->lockedSprite);

    // Exactly the price of one reroll, which must be enough for the button to work.
    SetCurrency(ShopBuilder::rerollPrice);
    int rerolls = 0;
    engine::Connection rerolled = ShopManager::onRerolled.Connect([&] { ++rerolls; });
    Click("RerollButton");
    EXPECT_EQ(rerolls, 1);
    EXPECT_EQ(Cards().front(), fourth);
    // Card names follow the place in the row. The card moved from fourth to first, so its lock
    // button now answers to "ShopItem1LockButton".
    EXPECT_EQ(fourth->gameObject().name(), "ShopItem1");
    EXPECT_EQ(fourth->WeaponData(), weapon);
    EXPECT_EQ(fourth->ObjectData(), object);
    EXPECT_EQ(fourth->weaponLevel, level);
    // And on to the next visit.
    EnterShop();
    EXPECT_EQ(Cards().front(), fourth);
    Click("ShopItem1LockButton");
    EXPECT_FALSE(fourth->IsLocked());
    EXPECT_EQ(fourth->lockImage->sprite, fourth->unlockedSprite);
}

// One card is configured again for each weapon, so leftovers from the previous offer would show.
// Level 1 is displayed as "lvl 2".
TEST_F(ShopOffers, AWeaponCardShowsItsLevelAndTheLevelScaledPrice) {
    EnterShop();
    ShopItemContainer& card = *Cards().front();
    for (const WeaponDataSO* weapon : ResourcesManager::Weapons()) {
        SCOPED_TRACE(weapon->Name());
        card.Configure(*weapon, 1);
        EXPECT_EQ(card.nameText->text, weapon->Name() + " (lvl 2)");
        // The whole part of (1/3 + 1) x the price.
        const int expected = weapon->PurchasePrice() * 4 / 3;
        // For a price of 50 the expected value is 50 * 4 / 3 = 66. Multiplying first matters,
        // since 4 / 3 alone is 1 in integers. The label and Price() are held to the same number.
        EXPECT_EQ(card.priceText->text, std::to_string(expected));
        EXPECT_EQ(card.Price(), expected);
    }
    const ObjectDataSO& object = *ResourcesManager::Objects().front();
    card.Configure(object);
    EXPECT_EQ(card.nameText->text, object.Name());
    EXPECT_EQ(card.priceText->text, std::to_string(object.Price()));
    // The card held a weapon a moment ago, so turning it into an object card has to clear the
    // weapon data.
    EXPECT_EQ(card.WeaponData(), nullptr);
}

// The shop is entered once, so the buttons have to react to the wallet itself and not to a new
// draw.
TEST_F(ShopOffers, BuyButtonsAndRerollFollowEveryChangeOfTheWallet) {
    EnterShop();
    ShopItemContainer& card = *Cards().front();
    engine::Button& reroll = *Shop().rerollButton;
    EXPECT_EQ(Shop().rerollPriceText->text, std::to_string(ShopBuilder::rerollPrice));
    struct Case {
        int currency;
        bool canBuy;
    };
    const int price = card.Price();
    // One below, at and one above the price, then zero: the button must turn on at equality and
    // off again when the money goes.
    for (const Case& c : {Case{price - 1, false}, Case{price, true}, Case{price + 1, true}, Case{0, false}}) {
        SCOPED_TRACE(c.currency);
        SetCurrency(c.currency);
        EXPECT_EQ(card.purchaseButton->interactable, c.canBuy);
        // The card's price depends on the draw, so the reroll button is compared with its own
        // price and may differ from the buy button.
        EXPECT_EQ(reroll.interactable, c.currency >= ShopBuilder::rerollPrice);
    }
    // Income and spending one coin at a time across the price.
    SetCurrency(price - 1);
    CurrencyManager::instance->AddCurrency(1);
    EXPECT_TRUE(card.purchaseButton->interactable);
    CurrencyManager::instance->UseCurrency(1);
    EXPECT_FALSE(card.purchaseButton->interactable);
}

// Buys the last card, then the first. Removing a card renumbers those behind it, so this order
// keeps the weapon's name, ShopItem1, unchanged for the second click.
TEST_F(ShopOffers, BuyingPutsTheItemOnThePlayerTakesThePriceAndRemovesTheCard) {
    EnterShop();
    int purchases = 0;
    int bought = 0;
    engine::Connection counter = ShopManager::onItemPurchased.Connect([&] { ++purchases; });
    engine::Connection boughtCounter = ShopManager::onItemBought.Connect([&] { ++bought; });
    // A draw with nothing locked has two to five weapons, placed first. The front card is
    // therefore a weapon and the last of the six an object, which the assertions confirm before
    // they are used.
    ShopItemContainer* weaponCard = Cards().front();
    ShopItemContainer* objectCard = Cards().back();
    ASSERT_NE(weaponCard->WeaponData(), nullptr);
    ASSERT_NE(objectCard->ObjectData(), nullptr);
    // Prices and data are read now because a purchase removes its card.
    const int weaponPrice = weaponCard->Price();
    const int objectPrice = objectCard->Price();
    const ObjectDataSO* object = objectCard->ObjectData();
    // Enough for both with nothing to spare: after the object exactly the weapon's price is left,
    // and after the weapon nothing.
    SetCurrency(weaponPrice + objectPrice);

    Click("ShopItem6PurchaseButton");
    EXPECT_EQ(Currency(), weaponPrice);
    ASSERT_EQ(Objects().Objects().size(), 1u);
    EXPECT_EQ(Objects().Objects().front(), object);
    Click("ShopItem1PurchaseButton");
    EXPECT_EQ(Currency(), 0);
    ASSERT_NE(Weapons().GetWeapons()[0], nullptr);
    EXPECT_EQ(purchases, 2);
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(Cards().size(), 4u);
    // The four cards left were numbers 2 to 5 and are now 1 to 4. A fourth button without a fifth
    // shows that they were renumbered.
    EXPECT_NE(FindButton("ShopItem4PurchaseButton"), nullptr);
    EXPECT_EQ(FindButton("ShopItem5PurchaseButton"), nullptr);
}

// With six axes in six slots the purchase cannot go through. onItemPurchased still fires for the
// attempt, while onItemBought stays silent, so listeners that need a completed trade must use the
// latter.
TEST_F(ShopOffers, AWeaponBoughtWithEverySlotTakenChangesNothingButIsReported) {
    for (int slot = 0; slot < 6; ++slot) PutWeapon(slot, Weapon("Toffee Axe"), 0);
    EnterShop();
    int purchases = 0;
    int bought = 0;
    engine::Connection counter = ShopManager::onItemPurchased.Connect([&] { ++purchases; });
    engine::Connection boughtCounter = ShopManager::onItemBought.Connect([&] { ++bought; });
    ShopItemContainer* card = Cards().front();
    ASSERT_NE(card->WeaponData(), nullptr);
    // Enough money keeps the buy button active, so the full slots are what stops the purchase.
    SetCurrency(card->Price());

    Click("ShopItem1PurchaseButton");
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(bought, 0) << "nothing changed hands";
    EXPECT_EQ(Currency(), card->Price());
    EXPECT_EQ(Cards().front(), card);
    EXPECT_EQ(Cards().size(), 6u);
    for (::Weapon* weapon : Weapons().GetWeapons()) EXPECT_EQ(weapon->WeaponData()->Name(), "Toffee Axe");
}

// testad() is called directly and rerolls at once. Locked cards from places 2 and 5 move to places
// 1 and 2 in their old order, and the other four places get new cards.
TEST_F(ShopOffers, TheAdRerollKeepsLocksTakesNoCoinsAndItsNoticeGoesAfterTwoSeconds) {
    EnterShop();
    const std::vector<ShopItemContainer*> before = Cards();
    before[1]->LockButtonCallback();
    before[4]->LockButtonCallback();
    SetCurrency(3);
    int rerolls = 0;
    engine::Connection rerolled = ShopManager::onRerolled.Connect([&] { ++rerolls; });

    Shop().testad();
    EXPECT_EQ(rerolls, 1);
    const std::vector<ShopItemContainer*> after = Cards();
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[4]);
    for (size_t i = 2; i < after.size(); ++i) {
        // The old cards are compared by address only and not read, since the reroll has replaced
        // the unlocked ones.
        for (ShopItemContainer* old : before) EXPECT_NE(after[i], old);
    }
    EXPECT_EQ(Currency(), 3);
    ASSERT_TRUE(Shop().RerollToast);
    EXPECT_TRUE(Shop().RerollToast->activeSelf());
    // The notice is checked on both sides of two seconds: still there at 1.9, gone at 2.1.
    h.StepSeconds(1.9f);
    EXPECT_TRUE(Shop().RerollToast->activeSelf());
    h.StepSeconds(0.2f);
    EXPECT_FALSE(Shop().RerollToast->activeSelf());
}

}  // namespace
