// A run in the real main scene that reaches the shop after the first wave and uses all of it
// the way a player does: locks a card, rerolls, buys, merges and recycles, then plays on.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/SceneHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/drops/CurrencyManager.h"
#include "game/flow/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerObjects.h"
#include "game/scenes/MainScene.h"
#include "game/shop/InventoryItemInfo.h"
#include "game/shop/ShopItemContainer.h"
#include "game/shop/ShopManager.h"
#include "game/stats/WeaponDataSO.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "tests/game/scenes/MainSceneStart.h"

namespace {

using engine::testing::SceneHarness;
using engine::testing::UiDriver;

struct ShopRun : ::testing::Test {
    SceneHarness h{3};
    UiDriver driver{h.engine()};

    void SetUp() override {
        ASSERT_TRUE(MainSceneStart::Load(h));
        h.Step(2);
    }
    void Click(const std::string& name) {
        ASSERT_TRUE(driver.ClickButton(name)) << "no active button " << name;
    }
    bool Shown(const engine::Ref<engine::GameObject>& panel) const { return panel && panel->activeSelf(); }
    const UIManager& Panels() { return *h.scene().FindObjectOfType<UIManager>(); }
    ShopManager& Shop() { return *h.scene().FindObjectOfType<ShopManager>(); }
    ShopItemContainer* Card(int number) {
        engine::Transform& row = *Shop().containersParent;
        if (number > row.childCount()) return nullptr;
        return row.GetChild(number - 1)->gameObject().GetComponent<ShopItemContainer>();
    }
    int Currency() const { return CurrencyManager::instance->Currency(); }
    PlayerWeapons& Weapons() { return *Player::instance->GetComponent<PlayerWeapons>(); }
    // The first wave, then one bonus per level gained, up to the shop.
    void PlayToTheShop() {
        Click("PlayButton");
        Click("WeaponCard1");
        Click("StartButton");
        h.StepSeconds(31.f);
        for (int pick = 0; pick < 20 && Shown(Panels().waveTransitionPanel); ++pick) {
            Click("UpgradeContainer1");
            h.Step(3);
        }
        ASSERT_TRUE(Shown(Panels().shopPanel)) << "the player reached the shop";
    }
};

TEST_F(ShopRun, LocksRerollsBuysMergesAndRecyclesBetweenWaves) {
    PlayToTheShop();
    EXPECT_EQ(h.scene()
                  .FindObjectOfType<UIManager>()
                  ->shopPanel->transform()
                  .Find("ShopHeader")
                  ->gameObject()
                  .GetComponent<engine::Text>()
                  ->text,
              "Wave 1 survived!");
    CurrencyManager::instance->AddCurrency(1000);
    const int start = Currency();

    // Lock the third card, reroll: it comes first and the price is paid.
    ShopItemContainer* kept = Card(3);
    Click("ShopItem3LockButton");
    Click("RerollButton");
    EXPECT_EQ(Card(1), kept);
    EXPECT_EQ(Currency(), start - Shop().rerollPrice);

    // Buy the last card (an object, as the last card of a fresh draw always is).
    ShopItemContainer* object = Card(6);
    ASSERT_NE(object->ObjectData(), nullptr);
    const int objectPrice = object->Price();
    const int beforeObject = Currency();
    Click("ShopItem6PurchaseButton");
    EXPECT_EQ(Currency(), beforeObject - objectPrice);
    EXPECT_EQ(Player::instance->GetComponent<PlayerObjects>()->Objects().size(), 1u);

    // A second copy of the starting weapon makes a pair to merge.
    Weapon* first = Weapons().GetWeapons()[0];
    ASSERT_NE(first, nullptr);
    const int level = first->Level();
    ASSERT_LT(level, 3);
    ASSERT_TRUE(Weapons().TryAddWeapon(*first->WeaponData(), level));
    h.Step(1);

    Click("ShowInventoryButton");
    h.StepSeconds(0.6f);
    Click("InventoryItem1Button");
    h.StepSeconds(0.4f);
    Click("MergeButton");
    EXPECT_EQ(Weapons().GetWeapons()[0], first);
    EXPECT_EQ(first->Level(), level + 1);
    EXPECT_EQ(Weapons().GetWeapons()[1], nullptr);

    // Recycle the object that was bought: entry 2, after the one weapon.
    Click("InventoryItem2Button");
    h.StepSeconds(0.4f);
    const int beforeRecycle = Currency();
    Click("RecycleButton");
    EXPECT_GT(Currency(), beforeRecycle);
    EXPECT_TRUE(Player::instance->GetComponent<PlayerObjects>()->Objects().empty());

    Click("CloseInventoryButton");
    h.StepSeconds(0.6f);
    Click("NextWaveButton");
    EXPECT_TRUE(Shown(Panels().gamePanel));
    for (const engine::LogLine& line : h.logs().lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        EXPECT_NE(line.level, engine::LogLevel::Warning) << line.text;
    }
}

}  // namespace
