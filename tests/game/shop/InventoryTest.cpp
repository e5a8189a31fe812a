// The inventory lists, recycling and merging from the item info panel, in the real main scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/drops/CurrencyManager.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerObjects.h"
#include "game/shop/InventoryItemContainer.h"
#include "game/shop/InventoryItemInfo.h"
#include "game/shop/InventoryManager.h"
#include "game/shop/ShopManagerUI.h"
#include "game/stats/ColorHolder.h"
#include "game/stats/ObjectDataSO.h"
#include "game/stats/WeaponDataSO.h"
#include "game/stats/WeaponStatsCalculator.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "game/widgets/StatContainer.h"
#include "tests/game/shop/ShopScene.h"

namespace {

using Inventory = ShopScene;

// A null panel counts as closed, so an unset reference shows up as a failed expectation and not as
// a crash. It reads the panel's own active flag and says nothing of its position.
bool Open(const engine::RectTransform* panel) { return panel && panel->gameObject().activeSelf(); }

// Both passes run in one scene, so the second starts from what the first left. Pass one fills slot
// 0 with an axe at level 0 and slot 2 with a pistol at level 1 (2 / 2), then recycles slot 0. Pass
// two refills slot 0 and recycles slot 2.
TEST_F(Inventory, EachWeaponEntryRecyclesItsOwnSlot) {
    // Weapons in slots 0 and 2 only: two entries, which recycle slots 0 and 2.
    struct Case {
        int entry;
        int slot;
    };
    const WeaponDataSO* const slotWeapons[] = {&Weapon("Toffee Axe"), nullptr, &Weapon("Jelly Bean Pistol")};
    // Entries count from 1 and skip empty slots, while slots count from 0. With slot 1 empty,
    // entry 2 stands for slot 2, so a mix-up of list position and slot would recycle the wrong
    // weapon.
    for (const Case& c : {Case{1, 0}, Case{2, 2}}) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        for (int slot : {0, 2}) {
            // The pistol survives the first pass, so only an empty slot gets a weapon here.
            if (!Weapons().GetWeapons()[static_cast<size_t>(slot)])
                PutWeapon(slot, *slotWeapons[slot], slot / 2);
        }
        EnterShop();
        ASSERT_EQ(ShopEntries().size(), 2u);
        EXPECT_EQ(PauseEntries().size(), 2u);
        const ::Weapon* shown = Weapons().GetWeapons()[static_cast<size_t>(c.slot)];
        // The price has to be read before the click, because the slot holds null once the weapon
        // is recycled.
        const int pays = shown->GetRecyclePrice();
        // Starting from zero makes the final balance equal to the payment itself.
        SetCurrency(0);

        ShowEntry(c.entry);
        EXPECT_TRUE(Open(Panels().itemInfoSlidePanel.get()));
        int recycled = 0;
        // Declared after the integer it counts into, so the connection is destroyed before that
        // integer.
        engine::Connection counter = InventoryManager::onItemRecycled.Connect([&] { ++recycled; });
        Click("RecycleButton");
        EXPECT_EQ(recycled, 1);
        EXPECT_EQ(Currency(), pays);
        EXPECT_EQ(Weapons().GetWeapons()[static_cast<size_t>(c.slot)], nullptr);
        // 2 - slot is the other occupied slot: 0 gives 2 and 2 gives 0.
        EXPECT_NE(Weapons().GetWeapons()[static_cast<size_t>(2 - c.slot)], nullptr);
        EXPECT_TRUE(h.logs().Contains("Recycling weapon at index " + std::to_string(c.slot)));
        EXPECT_EQ(ShopEntries().size(), 1u);
        h.StepSeconds(0.4f);
        EXPECT_FALSE(Open(Panels().itemInfoSlidePanel.get())) << "recycling slides the info out";
        // Closes the inventory and the item info, since ShowEntry in the next pass opens the
        // inventory again.
        Panels().HideInventory(true);
        h.StepSeconds(0.6f);
    }
}

// The two copies share one data object, so the name and price alone cannot tell them apart. The
// counts do: one event, one payment, and one copy left both on the player and in the list.
TEST_F(Inventory, TwoCopiesOfAnObjectAreTwoEntriesAndRecyclingPaysOnce) {
    const ObjectDataSO& soda = Object("Fizzy Soda");
    Objects().AddObject(soda);
    Objects().AddObject(soda);
    EnterShop();
    ASSERT_EQ(ShopEntries().size(), 2u);
    SetCurrency(0);

    ShowEntry(2);
    EXPECT_EQ(ItemInfo().itemNameText->text, "Fizzy Soda");
    EXPECT_EQ(ItemInfo().recyclePriceText->text, std::to_string(soda.RecyclePrice()));
    EXPECT_FALSE(ItemInfo().mergeButton->gameObject().activeSelf()) << "objects do not merge";
    int recycled = 0;
    engine::Connection counter = InventoryManager::onItemRecycled.Connect([&] { ++recycled; });
    Click("RecycleButton");
    EXPECT_EQ(recycled, 1);
    EXPECT_EQ(Currency(), soda.RecyclePrice());
    EXPECT_EQ(Objects().Objects().size(), 1u);
    EXPECT_EQ(ShopEntries().size(), 1u);
}

// Levels count from 0 and are displayed from 1, so level 3 reads "lvl 4". The merge button stays
// visible here but cannot be pressed, unlike for an object, where it is hidden.
TEST_F(Inventory, ATopLevelWeaponCannotMergeEvenWithAnEqualPartner) {
    PutWeapon(0, Weapon("Toffee Axe"), 3);
    PutWeapon(1, Weapon("Toffee Axe"), 3);
    EnterShop();
    ShowEntry(1);
    EXPECT_EQ(ItemInfo().itemNameText->text, "Toffee Axe(lvl 4)");
    ASSERT_TRUE(ItemInfo().mergeButton->gameObject().activeSelf());
    EXPECT_FALSE(ItemInfo().mergeButton->interactable);
}

// Two axes at level 0 in slots 0 and 3 become one at level 1, shown as "lvl 2". The slots are
// apart on purpose of the check: a partner need not sit in the neighbouring slot.
TEST_F(Inventory, AfterAMergeThePanelShowsTheMergedWeapon) {
    const WeaponDataSO& axe = Weapon("Toffee Axe");
    PutWeapon(0, axe, 0);
    PutWeapon(3, axe, 0);
    EnterShop();
    ShowEntry(1);
    ASSERT_TRUE(ItemInfo().mergeButton->interactable);
    // An empty wallet lets the later checks show that merging moves no coins and that recycling
    // pays exactly the level 1 price.
    SetCurrency(0);

    Click("MergeButton");
    EXPECT_TRUE(Open(Panels().itemInfoSlidePanel.get()));
    EXPECT_EQ(ItemInfo().itemNameText->text, "Toffee Axe(lvl 2)");
    EXPECT_EQ(ItemInfo().itemNameText->color, ColorHolder::GetColor(1));
    EXPECT_EQ(ItemInfo().container->color, ColorHolder::GetColor(1));
    EXPECT_EQ(ItemInfo().recyclePriceText->text,
              std::to_string(WeaponStatsCalculator::GetRecyclePrice(axe, 1)));
    // Not const, because the lookup by stat below uses operator[], which adds an entry for a
    // missing stat. The row count is compared first.
    StatDictionary stats = WeaponStatsCalculator::GetStats(axe, 1);
    ASSERT_EQ(ItemInfo().statsParent->childCount(), static_cast<int>(stats.size()));
    const auto* attack = ItemInfo().statsParent->GetChild(0)->GetComponent<StatContainer>();
    EXPECT_EQ(attack->statText->text, "Attack");
    EXPECT_FLOAT_EQ(std::stof(attack->statValueText->text), stats[Stat::Attack]);
    EXPECT_FALSE(ItemInfo().mergeButton->interactable) << "no second axe is left";
    EXPECT_EQ(ShopEntries().size(), 1u);
    EXPECT_EQ(Currency(), 0);

    // The recycle button still points at the slot of the weapon first shown: it keeps the merge.
    Click("RecycleButton");
    EXPECT_EQ(Currency(), WeaponStatsCalculator::GetRecyclePrice(axe, 1));
    // No weapon is left in any slot: one axe went into the merge and the merged one was recycled.
    for (::Weapon* weapon : Weapons().GetWeapons()) EXPECT_EQ(weapon, nullptr);
}

TEST_F(Inventory, ThePauseListShowsTheSameItemsAndATapDoesNothing) {
    PutWeapon(1, Weapon("Toffee Axe"), 2);
    Objects().AddObject(Object("Fizzy Soda"));
    GameManager::instance->PauseButtonCallback();
    h.Step(2);
    const std::vector<engine::GameObject*> entries = PauseEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->GetComponent<InventoryItemContainer>()->container->color, ColorHolder::GetColor(2));
    // Index() gives the weapon's slot, 1, although the entry stands first in the list at position
    // 0.
    EXPECT_EQ(entries[0]->GetComponent<InventoryItemContainer>()->Index(), 1);
    EXPECT_EQ(entries[1]->GetComponent<InventoryItemContainer>()->ObjectData(), &Object("Fizzy Soda"));
    const int before = Currency();

    Click("PauseInventoryItem1Button");
    Click("PauseInventoryItem2Button");
    // As long as ShowEntry waits for the item info after a tap, so a panel opened by these taps
    // would be active by now.
    h.StepSeconds(0.4f);
    EXPECT_FALSE(Open(Panels().itemInfoSlidePanel.get()));
    EXPECT_EQ(Currency(), before);
    EXPECT_NE(Weapons().GetWeapons()[1], nullptr);
    EXPECT_EQ(Objects().Objects().size(), 1u);
    GameManager::instance->ResumeButtonCallback();
}

}  // namespace
