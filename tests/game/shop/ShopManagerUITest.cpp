// The three slide-in panels of the shop on their own: sizes from the screen, positions,
// and shows and hides that overlap.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/testing/SceneHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/ShopManagerUI.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// A phone held upright (1080 x 1920 pixels) and a panel root of the given world scale.
struct PanelRig : ::testing::Test {
    engine::testing::SceneHarness h;
    // Null until Build runs, then the component made by the latest Build. The scene owns it.
    ShopManagerUI* ui = nullptr;

    // Zero offsets make the rectangle match its anchor area. Where both anchors share a
    // coordinate, as the side panels do in x, that extent is zero, so the size seen later has to
    // come from ShopManagerUI.
    RectTransform& Panel(engine::Transform& root, const char* name, Vector2 anchorMin, Vector2 anchorMax,
                         Vector2 pivot) {
        auto& rect =
            *h.scene().CreateGameObjectWith<RectTransform>(name, &root).GetComponent<RectTransform>();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetOffsetMin({0.f, 0.f});
        rect.SetOffsetMax({0.f, 0.f});
        return rect;
    }
    // Covers its whole parent and starts fully transparent, so an alpha found later was set by
    // ShopManagerUI.
    RectTransform& Overlay(engine::Transform& root, const char* name) {
        RectTransform& rect = Panel(root, name, {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f});
        rect.gameObject().AddComponent<engine::Image>().color = engine::Color(0.f, 0.f, 0.f, 0.f);
        return rect;
    }
    // Adds a new root and a new ShopManagerUI to the same scene on each call and points ui at the
    // new one. Tests that loop call it per pass to start from closed panels.
    void Build(float worldScale) {
        engine::Canvas::SetScreenSize(1080, 1920);
        {
            // All panel references are assigned inside this scope, and the first frame runs after
            // it has closed.
            engine::Scene::BuildScope build(h.scene());
            auto& root = *h.scene().CreateGameObjectWith<RectTransform>("Root").GetComponent<RectTransform>();
            root.SetSizeDelta({1080.f, 1920.f});
            root.SetLocalScale(engine::Vector3(worldScale, worldScale, 1.f));
            ui = &h.scene().CreateGameObject("ShopManagerUI").AddComponent<ShopManagerUI>();
            ui->playerStatsClosePanel = Overlay(root, "StatsOverlay");
            ui->playerStatsPanel = Panel(root, "Stats", {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f});
            ui->inventoryClosePanel = Overlay(root, "InventoryOverlay");
            ui->inventoryPanel = Panel(root, "Inventory", {1.f, 0.f}, {1.f, 1.f}, {1.f, 0.5f});
            ui->itemInfoSlidePanel = Panel(root, "ItemInfo", {0.f, 0.f}, {1.f, 0.f}, {0.5f, 0.f});
        }
        // Lets the panels take their size and finish their first hide, so tests start with
        // everything closed and inactive.
        h.StepSeconds(0.6f);
    }
    static bool Active(const engine::Ref<RectTransform>& rect) { return rect->gameObject().activeSelf(); }
};

// Panel sizes are in the root's local units, so a larger world scale needs fewer of them. A
// quarter of the width is 270 units at scale 1 and 135 at scale 2; half the height is 960 and 480.
TEST_F(PanelRig, ThePanelsAreSizedFromTheScreenOverTheirWorldScale) {
    for (float scale : {1.f, 2.f}) {
        SCOPED_TRACE(scale);
        Build(scale);
        const float quarter = 270.f / scale;  // a quarter of 1080 pixels
        const float half = 960.f / scale;     // half of 1920 pixels
        // The order of each subtraction gives the direction of opening: the stats move right, the
        // inventory moves left and the item info moves up.
        EXPECT_FLOAT_EQ(ui->playerStatsOpenedPos.x - ui->playerStatsClosedPos.x, quarter);
        EXPECT_FLOAT_EQ(ui->playerStatsOpenedPos.y, ui->playerStatsClosedPos.y);
        EXPECT_FLOAT_EQ(ui->inventoryClosedPos.x - ui->inventoryOpenedPos.x, quarter);
        EXPECT_FLOAT_EQ(ui->itemInfoOpenedPos.y - ui->itemInfoClosedPos.y, half);
        // Everything starts closed, out of sight.
        EXPECT_EQ(ui->playerStatsPanel->anchoredPosition(), ui->playerStatsClosedPos);
        EXPECT_EQ(ui->inventoryPanel->anchoredPosition(), ui->inventoryClosedPos);
        EXPECT_EQ(ui->itemInfoSlidePanel->anchoredPosition(), ui->itemInfoClosedPos);
        for (const auto* rect : {&ui->playerStatsPanel, &ui->playerStatsClosePanel, &ui->inventoryPanel,
                                 &ui->inventoryClosePanel, &ui->itemInfoSlidePanel})
            EXPECT_FALSE(Active(*rect)) << (*rect)->gameObject().name();
        // Open, each panel covers its share of the screen from its edge.
        ui->ShowPlayerStats();
        ui->ShowInventory();
        ui->ShowItemInfo();
        // Long enough for the slides to end, which the exact edge positions below depend on.
        h.StepSeconds(0.55f);
        EXPECT_FLOAT_EQ(ui->playerStatsPanel->offsetMin().x, 0.f);
        EXPECT_FLOAT_EQ(ui->playerStatsPanel->offsetMax().x, quarter);
        // Offsets are measured from the anchors. The inventory hangs on the right edge, so its
        // left side lies a quarter to the negative and its right side at zero.
        EXPECT_FLOAT_EQ(ui->inventoryPanel->offsetMin().x, -quarter);
        EXPECT_FLOAT_EQ(ui->inventoryPanel->offsetMax().x, 0.f);
        EXPECT_FLOAT_EQ(ui->itemInfoSlidePanel->offsetMin().y, 0.f);
        EXPECT_FLOAT_EQ(ui->itemInfoSlidePanel->offsetMax().y, half);
    }
}

// The overlay takes taps from the moment of the show and stops at the moment of the hide, with no
// frame in between. Its alpha is checked only after the animation.
TEST_F(PanelRig, ShowingOpensThePanelAndDimsItsOverlay) {
    Build(1.f);
    ui->ShowPlayerStats();
    auto* overlay = ui->playerStatsClosePanel->gameObject().GetComponent<engine::Image>();
    EXPECT_TRUE(overlay->raycastTarget);
    h.StepSeconds(0.55f);
    EXPECT_TRUE(Active(ui->playerStatsPanel));
    EXPECT_EQ(ui->playerStatsPanel->anchoredPosition(), ui->playerStatsOpenedPos);
    EXPECT_FLOAT_EQ(overlay->color.a, ShopManagerUI::overlayAlpha);
    ui->HidePlayerStats();
    EXPECT_FALSE(overlay->raycastTarget);
}

// The hide arrives 0.2 s into the show. By the last check 0.75 s have passed since the show began,
// so a show still running beside the hide would have ended and left the panel open.
TEST_F(PanelRig, AHideDuringAShowEndsWithPanelAndOverlayInactive) {
    Build(1.f);
    ui->ShowPlayerStats();
    h.StepSeconds(0.2f);
    ui->HidePlayerStats();
    h.StepSeconds(0.55f);
    EXPECT_FALSE(Active(ui->playerStatsPanel));
    EXPECT_FALSE(Active(ui->playerStatsClosePanel));
    EXPECT_EQ(ui->playerStatsPanel->anchoredPosition(), ui->playerStatsClosedPos);
}

// With true both panels close. With false the inventory closes while the item info stays active at
// its opened position, so position and active flag are both compared.
TEST_F(PanelRig, HidingTheInventoryTakesTheItemInfoAlongOnlyWhenAsked) {
    for (bool hideItemInfo : {true, false}) {
        SCOPED_TRACE(hideItemInfo);
        Build(1.f);
        ui->ShowInventory();
        ui->ShowItemInfo();
        h.StepSeconds(0.55f);
        ASSERT_TRUE(Active(ui->itemInfoSlidePanel));
        ui->HideInventory(hideItemInfo);
        h.StepSeconds(0.55f);
        EXPECT_FALSE(Active(ui->inventoryPanel));
        EXPECT_EQ(Active(ui->itemInfoSlidePanel), !hideItemInfo);
        EXPECT_EQ(ui->itemInfoSlidePanel->anchoredPosition(),
                  hideItemInfo ? ui->itemInfoClosedPos : ui->itemInfoOpenedPos);
    }
}

}  // namespace
