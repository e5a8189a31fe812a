/*
 * Creates the shop's slide-in panels with their overlays and open buttons, the pause screen's
 * inventory list and the entry template, and wires them together. Build makes the ShopManagerUI
 * and its side panels first, then an InventoryManager that receives the player's components, both
 * lists, the template and the item info. ShopManagerUI later resizes the sliding panels, so their
 * sizes here are starting values, whereas fixed-size contents keep what they are given here. Side
 * panels and overlays start inactive and wait for a show.
 */
#include "game/shop/ShopPanelsBuilder.h"

#include "engine/core/IfAlive.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerBuilder.h"
#include "game/player/PlayerObjects.h"
#include "game/shop/InventoryItemContainer.h"
#include "game/shop/InventoryItemInfo.h"
#include "game/shop/InventoryManager.h"
#include "game/shop/ShopManagerUI.h"
#include "game/shop/ShopWidgets.h"
#include "game/stats/Stat.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/StatContainerPrefab.h"
#include "game/widgets/UiFactory.h"
#include "game/widgets/UiTheme.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

// Anchors run from 0 to 1 with y pointing up, so offsets from a top corner need a negative y to
// move into the panel.
constexpr Vector2 kTopLeft{0.f, 1.f};
constexpr Vector2 kTopRight{1.f, 1.f};
constexpr float kPadding = 30.f;
constexpr float kCloseSize = 88.f;
constexpr float kTitleSize = 64.f;
constexpr float kStatRowSpacing = 4.f;
constexpr float kEntrySpacing = 12.f;
// The item info leaves the inventory panel on the right uncovered.
constexpr float kItemInfoLeft = 40.f;
// Measured from the right edge and negated where it is used, so the card ends 40 units short of a
// side panel at its built width.
constexpr float kItemInfoRight = ShopPanelsBuilder::sidePanelWidth + 40.f;
constexpr Vector2 kInfoButtonSize{420.f, 130.f};
constexpr engine::Color kRecycleColor{0.45f, 0.38f, 0.5f, 1.f};
constexpr engine::Color kMergeColor{1.f, 0.36f, 0.54f, 1.f};
// The pause screen's list, under the pause card.
constexpr Vector2 kPauseInventoryPosition{330.f, -285.f};
constexpr Vector2 kPauseInventorySize{760.f, 290.f};
constexpr Vector2 kPauseEntrySize{80.f, 80.f};

engine::Text& Title(UiFactory& ui, RectTransform& rect, const char* title) {
    engine::Text& text = ShopWidgets::BoldLabel(ui, rect, kTitleSize, UiTheme::title);
    text.text = title;
    return text;
}

}  // namespace

// BuildPanels has to come first: the manager takes its list from the finished inventory panel, and
// BuildItemInfoPanel stores its panel in the same ShopManagerUI. All of it must be in place before
// that component's ConfigurePanels runs, since a panel missing then is skipped and never sized.
void ShopPanelsBuilder::Build(MainSceneContext& c, PlayerWeapons& playerWeapons,
                              PlayerObjects& playerObjects) {
    ShopManagerUI& panels = BuildPanels(c);
    auto& manager = c.scene.CreateGameObject("InventoryManager").AddComponent<InventoryManager>();
    manager.playerWeapons = playerWeapons;
    manager.playerObjects = playerObjects;
    manager.shopManagerUI = panels;
    manager.inventoryItemContainer = EntryPrefab();
    // Looked up by name, so this string must match the one BuildInventoryPanel gives its list.
    manager.inventoryItemsParent = panels.inventoryPanel->Find("InventoryItems");
    // Both lists are filled from one template; the pause list gets its smaller entries from its
    // own grid.
    manager.pauseInventoryItemsParent = BuildPauseInventory(c);
    manager.itemInfo = BuildItemInfoPanel(c, panels);
}

// Each overlay is created before its panel, which puts the panel after it among the shop panel's
// children and so on top of it. The item info is not made here; BuildItemInfoPanel adds it to the
// returned object.
ShopManagerUI& ShopPanelsBuilder::BuildPanels(MainSceneContext& c) {
    auto& panels = c.scene.CreateGameObject("ShopManagerUI").AddComponent<ShopManagerUI>();
    BuildOpenButtons(c, panels);
    panels.playerStatsClosePanel =
        Overlay(c, "PlayerStatsClosePanel", engine::IfAlive(&panels, &ShopManagerUI::HidePlayerStats));
    panels.playerStatsPanel = BuildStatsPanel(c, panels);
    panels.inventoryClosePanel =
        Overlay(c, "InventoryClosePanel",
                engine::IfAlive(&panels, [](ShopManagerUI& ui) { ui.HideInventory(true); }));
    panels.inventoryPanel = BuildInventoryPanel(c, panels);
    return panels;
}

void ShopPanelsBuilder::BuildOpenButtons(MainSceneContext& c, ShopManagerUI& panels) {
    c.ui.MakeButton("ShowStatsButton", *c.shopPanel, {0.f, 0.f}, {40.f, 40.f}, {260.f, 120.f}, "Stats",
                    UiTheme::secondary, engine::IfAlive(&panels, &ShopManagerUI::ShowPlayerStats));
    // The first button spans x 40 to 300, so starting at 316 leaves a gap of 16.
    c.ui.MakeButton("ShowInventoryButton", *c.shopPanel, {0.f, 0.f}, {316.f, 40.f}, {260.f, 120.f},
                    "Inventory", UiTheme::secondary, engine::IfAlive(&panels, &ShopManagerUI::ShowInventory));
}

RectTransform& ShopPanelsBuilder::Overlay(MainSceneContext& c, const char* name,
                                          std::function<void()> close) {
    RectTransform& overlay = c.ui.Fill(name, *c.shopPanel);
    // Starts fully transparent and deaf to taps; ShowSidePanel turns the raycast on and fades the
    // alpha up to overlayAlpha.
    c.ui.Background(overlay, engine::Color(0.05f, 0.02f, 0.07f, 0.f), 0.f).raycastTarget = false;
    auto& button = overlay.gameObject().AddComponent<engine::Button>();
    // Fade animates this image's alpha, so the button must not apply state effects of its own to
    // it.
    button.transition = engine::Button::Transition::None;
    button.onClick.AddAuthoredListener(std::move(close));
    overlay.gameObject().SetActive(false);
    return overlay;
}

// One routine serves both sides through edge, 0 for left and 1 for right. Equal x anchors leave
// the width to the offsets, and y anchors of 0 and 1 stretch the panel over the full height.
RectTransform& ShopPanelsBuilder::SidePanel(MainSceneContext& c, const char* name, const char* title,
                                            bool left, const char* closeName, std::function<void()> close) {
    auto& panel =
        *c.scene.CreateGameObjectWith<RectTransform>(name, c.shopPanel).GetComponent<RectTransform>();
    const float edge = left ? 0.f : 1.f;
    panel.SetAnchors({edge, 0.f}, {edge, 1.f});
    // With the pivot on the screen's edge, a later change of width moves the inner side alone and
    // the anchored position stays put.
    panel.SetPivot({edge, 0.5f});
    // The left panel runs from 0 to sidePanelWidth, the right one from -sidePanelWidth to 0, both
    // measured from their own edge.
    panel.SetOffsetMin({left ? 0.f : -sidePanelWidth, 0.f});
    panel.SetOffsetMax({left ? sidePanelWidth : 0.f, 0.f});
    c.ui.Background(panel, UiTheme::card, 0.f);
    // A candy-pink seam along the edge that faces the screen.
    RectTransform& seam = c.ui.Fill("Seam", panel);
    // 1 - edge picks the opposite side: the left panel has edge 0, so its seam sits at anchor 1.
    // The offsets of -4 and 4 make it 8 units wide, half of it outside the panel.
    seam.SetAnchors({1.f - edge, 0.f}, {1.f - edge, 1.f});
    seam.SetOffsetMin({-4.f, 0.f});
    seam.SetOffsetMax({4.f, 0.f});
    c.ui.Background(seam, UiTheme::cardOutline, 0.f).raycastTarget = false;

    // The width leaves room for the close button and three paddings: one before the title, one
    // between the two and one at the right.
    Title(c.ui,
          c.ui.Rect("Title", panel, kTopLeft, {kPadding, -kPadding},
                    {sidePanelWidth - kCloseSize - 3 * kPadding, 90.f}),
          title)
        .alignment = engine::TextAnchor::MiddleLeft;
    UiFactory::Focus(c.ui.IconButton(closeName, panel, kTopRight, {-kPadding + 10.f, -kPadding + 10.f},
                                     kCloseSize, "Icons/Close", std::move(close)))
        .isBack = true;
    panel.gameObject().SetActive(false);
    return panel;
}

RectTransform& ShopPanelsBuilder::BuildStatsPanel(MainSceneContext& c, ShopManagerUI& panels) {
    RectTransform& panel = SidePanel(c, "PlayerStatsPanel", "Your Stats", true, "CloseStatsButton",
                                     engine::IfAlive(&panels, &ShopManagerUI::HidePlayerStats));
    // The height follows kAllStats, so a new stat lengthens the list by itself. A spacing is
    // counted for each row although n rows have n - 1 gaps, which leaves 4 units over.
    const float rowsHeight =
        static_cast<float>(kAllStats.size()) * (StatContainerPrefab::rowHeight + kStatRowSpacing);
    RectTransform& list = c.ui.Rect("PlayerStatContainers", panel, UiTheme::top, {0.f, -150.f},
                                    {sidePanelWidth - 2 * kPadding, rowsHeight});
    PlayerBuilder::StatRows(c, panel, list, kStatRowSpacing);
    return panel;
}

RectTransform& ShopPanelsBuilder::BuildInventoryPanel(MainSceneContext& c, ShopManagerUI& panels) {
    RectTransform& panel =
        SidePanel(c, "InventoryPanel", "Inventory", false, "CloseInventoryButton",
                  engine::IfAlive(&panels, [](ShopManagerUI& ui) { ui.HideInventory(true); }));
    // The title ends 120 units below the top (30 of padding and 90 of height), so a start at 150
    // leaves 30 between them. The list then reaches down to 930, and the hint below is placed from
    // the bottom edge instead.
    RectTransform& items = c.ui.Rect("InventoryItems", panel, UiTheme::top, {0.f, -150.f},
                                     {sidePanelWidth - 2 * kPadding, 780.f});
    EntryGrid(items, entrySize, kEntrySpacing);
    engine::Text& hint = c.ui.Label(
        c.ui.Rect("Hint", panel, {0.5f, 0.f}, {0.f, kPadding}, {sidePanelWidth - 2 * kPadding, 90.f}),
        "Tap an item to recycle or merge it", 36.f, engine::TextAnchor::MiddleCenter, UiTheme::text);
    // Lets the hint shrink from 36 down to 20 when a narrow panel or a longer text needs it.
    hint.autoSize = true;
    hint.fontSizeMin = 20.f;
    hint.fontSizeMax = 36.f;
    return panel;
}

InventoryItemInfo& ShopPanelsBuilder::BuildItemInfoPanel(MainSceneContext& c, ShopManagerUI& panels) {
    auto& panel = *c.scene.CreateGameObjectWith<RectTransform>("ItemInfoPanel", c.shopPanel)
                       .GetComponent<RectTransform>();
    // Stretched along the bottom edge with the pivot at the bottom, so ConfigureItemInfoPanel can
    // change the height through offsetMax.y without shifting the open position.
    panel.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    panel.SetPivot({0.5f, 0.f});
    panel.SetOffsetMin({kItemInfoLeft, 0.f});
    panel.SetOffsetMax({-kItemInfoRight, itemInfoHeight});
    auto& info = panel.gameObject().AddComponent<InventoryItemInfo>();
    info.container = ShopWidgets::OutlinedCard(c.ui, panel, UiTheme::cardOutline, UiTheme::cardRadius);

    // A radius of 120 on a square of 240 makes the badge a circle, and the inset of 30 leaves the
    // icon 180 units. The badge ends at x 280, so the texts starting at 320 keep 40 clear.
    RectTransform& badge = c.ui.Rect("IconBadge", panel, kTopLeft, {40.f, -50.f}, {240.f, 240.f});
    c.ui.Background(badge, UiTheme::bar, 120.f).raycastTarget = false;
    info.icon = c.ui.Picture(c.ui.Fill("Icon", badge, 30.f), "");
    engine::Text& name = ShopWidgets::BoldLabel(
        c.ui, c.ui.Rect("ItemName", panel, kTopLeft, {320.f, -40.f}, {560.f, 96.f}), 64.f, UiTheme::text);
    name.alignment = engine::TextAnchor::MiddleLeft;
    info.itemNameText = name;
    // Narrower than the name above it (470 against 560) because the recycle and merge buttons
    // stand to the right at this height.
    RectTransform& stats = c.ui.Rect("ItemStats", panel, kTopLeft, {320.f, -150.f}, {470.f, 300.f});
    StatContainerPrefab::MakeList(stats, 2.f);
    info.statsParent = stats;
    BuildItemInfoButtons(c.ui, panel, info);
    UiFactory::Focus(c.ui.IconButton("CloseItemInfoButton", panel, kTopRight, {-20.f, -20.f}, 80.f,
                                     "Icons/Close", engine::IfAlive(&panels, &ShopManagerUI::HideItemInfo)))
        .isBack = true;
    panels.itemInfoSlidePanel = panel;
    return info;
}

// The buttons get no click handler here; they are handed to info together with the price text. The
// first spans 130 to 260 below the top and the second starts at 290, so 30 lies between them, and
// both begin below the close button, which ends at 100.
void ShopPanelsBuilder::BuildItemInfoButtons(UiFactory& ui, RectTransform& panel, InventoryItemInfo& info) {
    engine::Button& recycle = ShopWidgets::TintedButton(
        ui, "RecycleButton", panel, kTopRight, {-110.f, -130.f}, kInfoButtonSize, kRecycleColor, nullptr);
    engine::Text& label = ShopWidgets::BoldLabel(
        ui, ui.Rect("Label", recycle.transform(), {0.f, 0.5f}, {28.f, 0.f}, {210.f, 90.f}), 52.f,
        UiTheme::text);
    label.text = "Recycle";
    label.alignment = engine::TextAnchor::MiddleLeft;
    // Placed from the button's right side: 24 and 150 put its left end at 246 of the 420 width, 8
    // past the label's end at 238.
    RectTransform& price =
        ui.Rect("RecyclePrice", recycle.transform(), {1.f, 0.5f}, {-24.f, 0.f}, {150.f, 70.f});
    info.recyclePriceText = ShopWidgets::PriceTag(ui, price, 56.f);
    info.recycleButton_ = recycle;

    engine::Button& merge = ShopWidgets::TintedButton(ui, "MergeButton", panel, kTopRight, {-110.f, -290.f},
                                                      kInfoButtonSize, kMergeColor, nullptr);
    ShopWidgets::BoldLabel(ui, ui.Fill("Label", merge.transform(), 12.f), 52.f, UiTheme::text).text = "Merge";
    info.mergeButton = merge;
}

// The list hangs on the pause card's parent, beside the card and not inside it, so pauseCard must
// already exist and have a parent.
RectTransform& ShopPanelsBuilder::BuildPauseInventory(MainSceneContext& c) {
    engine::Transform* pauseRoot = c.pauseCard->parent();
    RectTransform& card =
        c.ui.Rect("PauseInventory", *pauseRoot, {0.5f, 0.5f}, kPauseInventoryPosition, kPauseInventorySize);
    c.ui.Background(card, UiTheme::card, UiTheme::cardRadius).raycastTarget = false;
    Title(c.ui, c.ui.Rect("Title", card, UiTheme::top, {0.f, -16.f}, {kPauseInventorySize.x - 60.f, 80.f}),
          "Inventory");
    // Starts 8 below the title's end at 96 and is 166 high, which leaves 20 at the bottom of the
    // card. Its width of 700 holds seven entries of 80 with gaps of 10 (620 in all); an eighth
    // would need 710.
    RectTransform& items = c.ui.Rect("PauseInventoryItems", card, UiTheme::top, {0.f, -104.f},
                                     {kPauseInventorySize.x - 2 * kPadding, kPauseInventorySize.y - 124.f});
    EntryGrid(items, kPauseEntrySize, 10.f);
    return items;
}

void ShopPanelsBuilder::EntryGrid(RectTransform& rect, Vector2 cell, float spacing) {
    auto& grid = rect.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = cell;
    grid.spacing = {spacing, spacing};
    grid.childAlignment = engine::TextAnchor::UpperCenter;
}

// The lambda captures nothing and makes its own UiFactory from the scene it is given, so the
// template does not depend on the context that Build was called with.
engine::Prefab<InventoryItemContainer> ShopPanelsBuilder::EntryPrefab() {
    return engine::Prefab<InventoryItemContainer>([](engine::Scene& scene) -> InventoryItemContainer& {
        UiFactory ui(scene);
        auto& root =
            *scene.CreateGameObjectWith<RectTransform>("InventoryItem").GetComponent<RectTransform>();
        // A starting size: the grid an entry is placed in sets its cell size, which is smaller in
        // the pause list. Face and icon are inset from their parents and follow along.
        root.SetSizeDelta(entrySize);
        auto& entry = root.gameObject().AddComponent<InventoryItemContainer>();
        entry.container = ui.Background(root, engine::Color::white(), 22.f);
        // Covers the root except for a rim of 6 units, so the container's colour shows as a border
        // around the entry.
        RectTransform& face = ui.Fill("Face", root, 6.f);
        // The face takes no raycasts, so a tap on it reaches the root, where the button sits.
        ui.Background(face, UiTheme::bar, 17.f).raycastTarget = false;
        entry.icon = ui.Picture(ui.Fill("Icon", face, 8.f), "");
        auto& button = root.gameObject().AddComponent<engine::Button>();
        // The container must be assigned before this line, as the Ref is dereferenced here.
        button.targetGraphic = *entry.container;
        UiFactory::Focus(button);
        entry.button = button;
        return entry;
    });
}
