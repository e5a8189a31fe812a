/*
 * Fits three panels to the screen, works out an open and a closed position for each and tweens
 * them between the two. ConfigurePanels has to run before the show and hide methods have real
 * positions to aim for, as these start at zero. The side panels share ShowSidePanel and
 * HideSidePanel, which pair the slide with the overlay's fade, while the item info slides alone. A
 * show switches its objects on before the tween, and a hide switches them off when the tween
 * completes.
 */
#include "game/shop/ShopManagerUI.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using engine::RectTransform;
using engine::Vector2;

void ShopManagerUI::Start() { StartCoroutine(ConfigurePanels()); }

engine::Routine ShopManagerUI::ConfigurePanels() {
    co_await engine::NextFrame();
    ConfigurePlayerStatsPanel();
    ConfigureInventoryPanel();
    ConfigureItemInfoPanel();
}

// Converts screen pixels to the panel's own units: 480 pixels at a scale of 0.5 are 960 units. A
// scale of zero or less returns the pixels as they are instead of dividing by it.
float ShopManagerUI::ScreenShare(const RectTransform& panel, float pixels) {
    const float scale = panel.lossyScale().x;
    return scale > 0.f ? pixels / scale : pixels;
}

void ShopManagerUI::ConfigurePlayerStatsPanel() {
    if (!playerStatsPanel) return;
    RectTransform& panel = *playerStatsPanel;
    const float w = ScreenShare(panel, static_cast<float>(engine::Screen::width()) / 4.f);
    panel.SetOffsetMax({w, panel.offsetMax().y});
    // Read after the resize, so the closed position lies one new width to the left: with w at 480
    // and an open x of 0, the closed x is -480.
    playerStatsOpenedPos = panel.anchoredPosition();
    playerStatsClosedPos = playerStatsOpenedPos + w * Vector2(-1.f, 0.f);
    panel.SetAnchoredPosition(playerStatsClosedPos);
    // The panel already stands at its closed position, so this hide serves to stop the overlay's
    // taps and to switch both objects off.
    HidePlayerStats();
}

void ShopManagerUI::ConfigureInventoryPanel() {
    if (!inventoryPanel) return;
    RectTransform& panel = *inventoryPanel;
    const float w = ScreenShare(panel, static_cast<float>(engine::Screen::width()) / 4.f);
    panel.SetOffsetMin({-w, panel.offsetMin().y});
    inventoryOpenedPos = panel.anchoredPosition();
    // Subtracting a step to the left moves right: an open x of 0 and a w of 480 give a closed x of
    // 480.
    inventoryClosedPos = inventoryOpenedPos - w * Vector2(-1.f, 0.f);
    panel.SetAnchoredPosition(inventoryClosedPos);
    // False because the item info is configured after this panel: its closed position is still
    // zero and would be a wrong target.
    HideInventory(false);
}

void ShopManagerUI::ConfigureItemInfoPanel() {
    if (!itemInfoSlidePanel) return;
    RectTransform& panel = *itemInfoSlidePanel;
    const float h = ScreenShare(panel, static_cast<float>(engine::Screen::height()) / 2.f);
    // Only the top edge moves, so the panel grows upwards from its bottom edge.
    panel.SetOffsetMax({panel.offsetMax().x, h});
    itemInfoOpenedPos = panel.anchoredPosition();
    itemInfoClosedPos = itemInfoOpenedPos + h * Vector2(0.f, -1.f);
    panel.SetAnchoredPosition(itemInfoClosedPos);
    panel.gameObject().SetActive(false);
}

void ShopManagerUI::ShowPlayerStats() {
    ShowSidePanel(playerStatsPanel.get(), playerStatsClosePanel.get(), playerStatsOpenedPos);
}

void ShopManagerUI::HidePlayerStats() {
    HideSidePanel(playerStatsPanel.get(), playerStatsClosePanel.get(), playerStatsClosedPos);
}

void ShopManagerUI::ShowInventory() {
    ShowSidePanel(inventoryPanel.get(), inventoryClosePanel.get(), inventoryOpenedPos);
}

void ShopManagerUI::HideInventory(bool hideItemInfo) {
    HideSidePanel(inventoryPanel.get(), inventoryClosePanel.get(), inventoryClosedPos);
    if (hideItemInfo) HideItemInfo();
}

void ShopManagerUI::ShowItemInfo() {
    if (!itemInfoSlidePanel) return;
    itemInfoSlidePanel->gameObject().SetActive(true);
    Slide(*itemInfoSlidePanel, itemInfoOpenedPos, itemInfoSeconds, true, false);
}

void ShopManagerUI::HideItemInfo() {
    if (itemInfoSlidePanel) Slide(*itemInfoSlidePanel, itemInfoClosedPos, itemInfoSeconds, false, true);
}

void ShopManagerUI::ShowSidePanel(RectTransform* panel, RectTransform* overlay, Vector2 opened) {
    if (panel) panel->gameObject().SetActive(true);
    if (overlay) {
        overlay->gameObject().SetActive(true);
        if (engine::Image* image = ImageOf(*overlay)) image->raycastTarget = true;
    }
    if (panel) Slide(*panel, opened, panelSeconds, true, true);
    if (overlay) Fade(*overlay, overlayAlpha, true);
}

void ShopManagerUI::HideSidePanel(RectTransform* panel, RectTransform* overlay, Vector2 closed) {
    if (overlay) {
        // Stops the overlay from catching taps at once instead of half a second later, when it has
        // faded out.
        if (engine::Image* image = ImageOf(*overlay)) image->raycastTarget = false;
    }
    if (panel) Slide(*panel, closed, panelSeconds, false, false);
    if (overlay) Fade(*overlay, 0.f, false);
}

void ShopManagerUI::Slide(RectTransform& panel, Vector2 to, float seconds, bool showing, bool easeIn) {
    engine::GameObject& object = panel.gameObject();
    // Without this, a hide still under way would run to its end and switch off a panel that has
    // just been shown again.
    engine::tween::Cancel(object);
    auto move = engine::tween::AnchoredPos(panel, to, seconds)
                    .SetEase(easeIn ? engine::tween::Ease::InCubic : engine::tween::Ease::OutCubic);
    if (!showing) {
        // The object may be destroyed before the tween ends, so the callback holds a Ref and tests
        // it.
        engine::Ref<engine::GameObject> target(object);
        move.SetOnComplete([target] {
            if (target) target->SetActive(false);
        });
    }
}

void ShopManagerUI::Fade(RectTransform& overlay, float alpha, bool showing) {
    engine::Image* image = ImageOf(overlay);
    if (!image) return;
    engine::GameObject& object = overlay.gameObject();
    engine::tween::Cancel(object);
    // Lasts as long as a side panel's slide, so the dimming and the movement end together.
    auto fade = engine::tween::Alpha(*image, alpha, panelSeconds);
    if (!showing) {
        engine::Ref<engine::GameObject> target(object);
        fade.SetOnComplete([target] {
            if (target) target->SetActive(false);
        });
    }
}

engine::Image* ShopManagerUI::ImageOf(RectTransform& overlay) {
    return overlay.gameObject().GetComponent<engine::Image>();
}
