#pragma once
// The three slide-in panels of the shop screen: the player's stats from the left, the
// inventory from the right (each over a dimming overlay that fades in and catches taps) and
// the item info from the bottom. The panels are sized from the screen once, a frame after
// the start: a quarter of the screen's width for the side panels, half its height for the
// item info. Each show or hide first cancels what its panel or overlay was doing, so a hide
// during a show takes over from where the panel is.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class ShopManagerUI : public engine::Component {
public:
    static constexpr float panelSeconds = 0.5f;
    static constexpr float itemInfoSeconds = 0.3f;
    static constexpr float overlayAlpha = 0.8f;

    // Authored; the panels' authored anchored positions are their open positions.
    engine::Ref<engine::RectTransform> playerStatsPanel;
    engine::Ref<engine::RectTransform> playerStatsClosePanel;
    engine::Ref<engine::RectTransform> inventoryPanel;
    engine::Ref<engine::RectTransform> inventoryClosePanel;
    engine::Ref<engine::RectTransform> itemInfoSlidePanel;

    engine::Vector2 playerStatsOpenedPos{0.f}, playerStatsClosedPos{0.f};
    engine::Vector2 inventoryOpenedPos{0.f}, inventoryClosedPos{0.f};
    engine::Vector2 itemInfoOpenedPos{0.f}, itemInfoClosedPos{0.f};

    void ShowPlayerStats();
    void HidePlayerStats();
    void ShowInventory();
    void HideInventory(bool hideItemInfo);
    void ShowItemInfo();
    void HideItemInfo();

    void Start() override;

private:
    engine::Routine ConfigurePanels();
    void ConfigurePlayerStatsPanel();
    void ConfigureInventoryPanel();
    void ConfigureItemInfoPanel();

    static void ShowSidePanel(engine::RectTransform* panel, engine::RectTransform* overlay,
                              engine::Vector2 opened);
    static void HideSidePanel(engine::RectTransform* panel, engine::RectTransform* overlay,
                              engine::Vector2 closed);
    // Cancels the panel's tweens and moves it; a hide switches it off when it arrives.
    static void Slide(engine::RectTransform& panel, engine::Vector2 to, float seconds, bool showing,
                      bool easeIn);
    static void Fade(engine::RectTransform& overlay, float alpha, bool showing);
    static engine::Image* ImageOf(engine::RectTransform& overlay);
    // The screen's size over the panel's world scale on x.
    static float ScreenShare(const engine::RectTransform& panel, float pixels);
};
