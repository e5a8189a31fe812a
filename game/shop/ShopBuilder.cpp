/*
 * Lays out the shop panel in code and hands the finished widgets to the components that run it.
 * Build fetches the player's weapons and objects once and passes them to the shop manager and to
 * the side panels, so both work on the same inventory. The offer cards are not made here:
 * CardPrefab wraps a function that builds one card, and the manager receives it together with the
 * row that the cards go into. Buttons are bound through IfAlive, so a click does not reach a
 * component that is gone.
 */
#include "game/shop/ShopBuilder.h"

#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdMobManager.h"
#include "game/flow/GameManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerObjects.h"
#include "game/shop/ShopHeader.h"
#include "game/shop/ShopItemContainer.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopManagerUI.h"
#include "game/shop/ShopPanelsBuilder.h"
#include "game/shop/ShopWidgets.h"
#include "game/waves/WaveManager.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/StatContainerPrefab.h"
#include "game/widgets/UiFactory.h"
#include "game/widgets/UiTheme.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

// The middle of the parent's bottom edge; offsets with a positive y go up from there.
constexpr Vector2 kBottom{0.5f, 0.f};
constexpr float kCardRadius = 30.f;
// The row sits between the heading and the buttons along the bottom.
constexpr Vector2 kRowPosition{0.f, 30.f};
constexpr float kBarY = 40.f;
// The rerolls sit above the ad banner, which takes the bottom middle of the screen.
constexpr float kRerollY = 116.f;
constexpr Vector2 kBarButtonSize{260.f, 120.f};
// The two reroll buttons are placed at -160 and 160, so a width of 300 leaves a gap of 20 between
// them.
constexpr Vector2 kRerollSize{300.f, 120.f};
// Stat rows are made for a wide list; on a card they are shown smaller.
constexpr float kCardStatScale = 0.66f;
// Sets the height reserved for the stat list on a card; it does not limit how many rows are made.
constexpr int kCardStatRows = 5;
// Buy buttons: a deep candy plum that the gold price stands out on.
constexpr engine::Color kPurchaseColor{0.62f, 0.22f, 0.52f, 1.f};
// Rerolls: mint.
constexpr engine::Color kRerollColor{0.12f, 0.65f, 0.52f, 1.f};
constexpr engine::Color kAdRerollColor{0.36f, 0.72f, 0.98f, 1.f};

// Returns the label so that the caller can set its words in the same statement.
engine::Text& ButtonText(UiFactory& ui, RectTransform& rect, float size) {
    return ShopWidgets::BoldLabel(ui, rect, size, UiTheme::text);
}

}  // namespace

void ShopBuilder::Build(MainSceneContext& c) {
    // The context's player and shop panel must exist by now, since both are used without a check.
    engine::GameObject& player = c.player->gameObject();
    auto* weapons = player.GetComponent<PlayerWeapons>();
    auto* objects = player.GetComponent<PlayerObjects>();
    // Checked before anything is made, so a player without these components gets no shop at all
    // and not half of one.
    if (!weapons || !objects) {
        engine::Log::Error("The player has no PlayerWeapons or PlayerObjects: no shop");
        return;
    }
    BuildHeader(c);
    BuildManager(c.scene, *c.shopPanel, *weapons, *objects);
    BuildNextWave(c);
    ShopPanelsBuilder::Build(c, *weapons, *objects);
}

void ShopBuilder::BuildHeader(MainSceneContext& c) {
    RectTransform& rect = c.ui.Rect("ShopHeader", *c.shopPanel, UiTheme::top, {0.f, -60.f}, {1100.f, 130.f});
    engine::Text& text = ShopWidgets::BoldLabel(c.ui, rect, 88.f, UiTheme::title);
    text.text = "Shop";
    // Kept off the panel, so hiding the shop does not switch this component off. The scene then
    // has two objects named "ShopHeader": this one and the rect that holds the text.
    auto& header = c.scene.CreateGameObject("ShopHeader").AddComponent<ShopHeader>();
    header.waveManager = *c.waves;
    header.headerText = text;
}

ShopManager& ShopBuilder::BuildManager(engine::Scene& scene, RectTransform& panel,
                                       PlayerWeapons& playerWeapons, PlayerObjects& playerObjects) {
    // A factory of its own, because this method is given only a scene and a panel and can run
    // without the main scene's context.
    UiFactory ui(scene);
    // Not on the panel: a listener on a hidden object would miss the broadcast.
    auto& manager = scene.CreateGameObject("ShopManager").AddComponent<ShopManager>();
    manager.playerWeapons = playerWeapons;
    manager.playerObjects = playerObjects;
    manager.rerollPrice = rerollPrice;
    // Looked up in the scene, so the ad manager must have been made before the shop is built.
    manager.AdMobManager = scene.FindObjectOfType<AdMobManager>(true);

    // Gaps lie only between cards, so there is one fewer than there are cards: a row of three
    // would take three card widths and two gaps.
    const float rowWidth = ShopManager::rowSize * cardSize.x + (ShopManager::rowSize - 1) * cardGap;
    RectTransform& row =
        ui.Rect("ShopItemContainers", panel, UiTheme::centre, kRowPosition, {rowWidth, cardSize.y});
    auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    // Must be the same gap as in the width above, or the cards no longer fill the row exactly.
    layout.spacing = cardGap;
    layout.childAlignment = engine::TextAnchor::MiddleCenter;
    manager.containersParent = row;
    // The manager gets the template and not finished cards, so it can make new ones for each set
    // of offers.
    manager.shopItemContainerPrefab = CardPrefab();
    BuildRerollControls(ui, panel, manager);
    return manager;
}

void ShopBuilder::BuildRerollControls(UiFactory& ui, RectTransform& panel, ShopManager& manager) {
    engine::Button& reroll =
        ShopWidgets::TintedButton(ui, "RerollButton", panel, kBottom, {-160.f, kRerollY}, kRerollSize,
                                  kRerollColor, engine::IfAlive(&manager, &ShopManager::Reroll));
    ui.Picture(ui.Rect("Icon", reroll.transform(), {0.f, 0.5f}, {18.f, 0.f}, {64.f, 64.f}), "Icons/Reroll");
    // The label is raised by 14 and the price below it lowered by 28, so both lines fit beside the
    // icon.
    ButtonText(ui, ui.Rect("Label", reroll.transform(), {0.f, 0.5f}, {88.f, 14.f}, {200.f, 56.f}), 44.f)
        .text = "Reroll";
    RectTransform& price =
        ui.Rect("RerollPrice", reroll.transform(), {0.f, 0.5f}, {110.f, -28.f}, {150.f, 44.f});
    // The manager keeps the price text and the button, because the price and whether it can be
    // paid change during play.
    manager.rerollPriceText = ShopWidgets::PriceTag(ui, price, 40.f);
    manager.rerollButton = reroll;

    // Bound to ShowAd and not to Reroll, so the free reroll is left to the manager to grant.
    engine::Button& ad =
        ShopWidgets::TintedButton(ui, "AdRerollButton", panel, kBottom, {160.f, kRerollY}, kRerollSize,
                                  kAdRerollColor, engine::IfAlive(&manager, &ShopManager::ShowAd));
    ui.Picture(ui.Rect("Icon", ad.transform(), {0.f, 0.5f}, {18.f, 0.f}, {64.f, 64.f}), "Icons/Play");
    ButtonText(ui, ui.Rect("Label", ad.transform(), {0.f, 0.5f}, {88.f, 14.f}, {200.f, 56.f}), 44.f).text =
        "Free Reroll";
    ButtonText(ui, ui.Rect("Hint", ad.transform(), {0.f, 0.5f}, {88.f, -28.f}, {200.f, 40.f}), 30.f).text =
        "watch an ad";

    // Placed 20 units above the top of the reroll buttons: 116 + 120 + 20 = 256.
    RectTransform& toast =
        ui.Rect("RerollToast", panel, kBottom, {0.f, kRerollY + kRerollSize.y + 20.f}, {560.f, 84.f});
    // The toast's background lets taps through to whatever lies behind it.
    ui.Background(toast, kRerollColor, 42.f).raycastTarget = false;
    ButtonText(ui, ui.Fill("Text", toast, 10.f), 48.f).text = "Free reroll! Thanks for watching";
    toast.gameObject().SetActive(false);
    // Handed over hidden; the manager needs the reference to show it.
    manager.RerollToast = toast.gameObject();
}

void ShopBuilder::BuildNextWave(MainSceneContext& c) {
    // Calls the game manager directly, without going through the shop manager.
    c.ui.MakeButton("NextWaveButton", *c.shopPanel, {1.f, 0.f}, {-40.f, kBarY}, {420.f, 120.f}, "Next Wave",
                    UiTheme::primary, engine::IfAlive(c.game, &GameManager::StartGame));
}

engine::Prefab<ShopItemContainer> ShopBuilder::CardPrefab() {
    // The function captures nothing and makes its own factory for the scene it is given, so it can
    // still run long after the builder has returned.
    return engine::Prefab<ShopItemContainer>([](engine::Scene& scene) -> ShopItemContainer& {
        UiFactory ui(scene);
        auto& root = *scene.CreateGameObjectWith<RectTransform>("ShopItem").GetComponent<RectTransform>();
        root.SetSizeDelta(cardSize);
        auto& card = root.gameObject().AddComponent<ShopItemContainer>();
        // The outline is stored on the card so that its colour can be changed for the item on
        // offer.
        card.outline = ShopWidgets::OutlinedCard(ui, root, UiTheme::cardOutline, kCardRadius);
        card.outline->raycastTarget = false;
        BuildCardTop(ui, root, card);
        BuildCardBottom(ui, root, card);
        return card;
    });
}

void ShopBuilder::BuildCardTop(UiFactory& ui, RectTransform& root, ShopItemContainer& card) {
    RectTransform& badge = ui.Rect("IconBadge", root, UiTheme::top, {0.f, -30.f}, {150.f, 150.f});
    // The radius of 75 is half the side of 150, which makes the badge a circle.
    engine::Image& back = ui.Background(badge, UiTheme::text, 75.f);
    back.raycastTarget = false;
    card.levelDependentImages.emplace_back(back);
    // An inset of 20 on each side leaves 110 by 110 for the picture inside the badge.
    card.icon = ui.Picture(ui.Fill("Icon", badge, 20.f), "");

    // The lock: a faint open padlock until the player closes it on a bright pink badge.
    RectTransform& lock = ui.Rect("LockButton", root, {1.f, 1.f}, {-10.f, -10.f}, {88.f, 88.f});
    card.lockedSprite = "UI/Lock Closed";
    card.unlockedSprite = "UI/Lock Open";
    engine::Image& lockImage = ui.Picture(lock, card.unlockedSprite);
    // The padlock is the button's only graphic, so it has to take raycasts or taps would not land
    // on it.
    lockImage.raycastTarget = true;
    auto& lockButton = lock.gameObject().AddComponent<engine::Button>();
    UiFactory::Focus(lockButton);
    lockButton.onClick.AddAuthoredListener(engine::IfAlive(&card, &ShopItemContainer::LockButtonCallback));
    card.lockButton = lockButton;
    card.lockImage = lockImage;

    card.nameText = ShopWidgets::BoldLabel(
        ui, ui.Rect("Name", root, UiTheme::top, {0.f, -190.f}, {cardSize.x - 36.f, 92.f}), 40.f,
        UiTheme::text, true);

    // Divided by the scale that is applied below, so the list ends up 40 units narrower than the
    // card. On a card 400 wide this gives 360 / 0.66, about 545, which is drawn 360 wide again.
    const float listWidth = (cardSize.x - 40.f) / kCardStatScale;
    RectTransform& stats = ui.Rect("StatContainers", root, UiTheme::top, {0.f, -292.f},
                                   {listWidth, kCardStatRows * StatContainerPrefab::rowHeight});
    // The scale shrinks the height as well: five rows take up the space of 3.3 full-size ones.
    stats.SetLocalScale(engine::Vector3(kCardStatScale, kCardStatScale, 1.f));
    StatContainerPrefab::MakeList(stats, 0.f);
    card.statContainersParent = stats;
}

void ShopBuilder::BuildCardBottom(UiFactory& ui, RectTransform& root, ShopItemContainer& card) {
    // No action is bound yet, because a fresh card has no item to sell; the button is stored on
    // the card below so that one can be added.
    engine::Button& buy = ShopWidgets::TintedButton(ui, "PurchaseButton", root, kBottom, {0.f, 22.f},
                                                    {cardSize.x - 44.f, 100.f}, kPurchaseColor, nullptr);
    // The focus opens the shop on the first offer the wallet covers.
    UiFactory::Focus(buy).isDefault = true;
    RectTransform& price = ui.Rect("PriceTag", buy.transform(), UiTheme::centre, {0.f, 0.f}, {160.f, 70.f});
    // Only the price text is kept, since the amount is the part that differs from one offer to the
    // next.
    card.priceText = ShopWidgets::PriceTag(ui, price, 60.f);
    card.purchaseButton = buy;
}
