#pragma once
// The shop's slide-in panels and the inventory: the player's stats from the left and the
// inventory from the right, each over its dimming overlay, the item info panel from the
// bottom with Recycle and Merge, the buttons on the shop screen that open the two side
// panels, and the inventory list beside the stats of the pause screen.
#include <functional>

#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"

struct MainSceneContext;
class InventoryItemContainer;
class InventoryItemInfo;
class InventoryManager;
class PlayerObjects;
class PlayerWeapons;
class ShopManagerUI;
class UiFactory;

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

class ShopPanelsBuilder {
public:
    ShopPanelsBuilder() = delete;

    // Authored widths and heights before ShopManagerUI sizes the panels from the screen.
    static constexpr float sidePanelWidth = 480.f;
    static constexpr float itemInfoHeight = 540.f;
    static constexpr engine::Vector2 entrySize{100.f, 100.f};

    static void Build(MainSceneContext& c, PlayerWeapons& playerWeapons, PlayerObjects& playerObjects);

    // The inventory entry template, for both lists.
    static engine::Prefab<InventoryItemContainer> EntryPrefab();

private:
    static ShopManagerUI& BuildPanels(MainSceneContext& c);
    static engine::RectTransform& BuildStatsPanel(MainSceneContext& c, ShopManagerUI& panels);
    static engine::RectTransform& BuildInventoryPanel(MainSceneContext& c, ShopManagerUI& panels);
    static InventoryItemInfo& BuildItemInfoPanel(MainSceneContext& c, ShopManagerUI& panels);
    static void BuildItemInfoButtons(UiFactory& ui, engine::RectTransform& panel, InventoryItemInfo& info);
    static engine::RectTransform& BuildPauseInventory(MainSceneContext& c);
    static void BuildOpenButtons(MainSceneContext& c, ShopManagerUI& panels);
    // A full-screen dimming overlay whose tap runs close; starts invisible.
    static engine::RectTransform& Overlay(MainSceneContext& c, const char* name, std::function<void()> close);
    // The side panel's frame with its title and close button; returns the panel.
    static engine::RectTransform& SidePanel(MainSceneContext& c, const char* name, const char* title,
                                            bool left, const char* closeName, std::function<void()> close);
    // A grid that lines entries up row by row.
    static void EntryGrid(engine::RectTransform& rect, engine::Vector2 cell, float spacing);
};
