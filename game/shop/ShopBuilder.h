#pragma once
// The shop between waves on the shop panel: the heading with the wave just survived, the
// row of six offer cards (each with its purchase and lock buttons), the paid and the ad
// reroll with the notice of a free reroll, the buttons that open the stats and inventory
// panels, and Next Wave. The panels themselves and the inventory are ShopPanelsBuilder's.
#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"

struct MainSceneContext;
class PlayerObjects;
class PlayerWeapons;
class ShopItemContainer;
class ShopManager;
class UiFactory;

namespace engine {
class RectTransform;
class Scene;
}  // namespace engine

class ShopBuilder {
public:
    ShopBuilder() = delete;

    // What one reroll costs, the same for every reroll of the run.
    static constexpr int rerollPrice = 5;
    static constexpr engine::Vector2 cardSize{296.f, 600.f};
    static constexpr float cardGap = 18.f;

    static void Build(MainSceneContext& c);

    // The manager with its row, reroll controls and toast on panel.
    static ShopManager& BuildManager(engine::Scene& scene, engine::RectTransform& panel,
                                     PlayerWeapons& playerWeapons, PlayerObjects& playerObjects);
    // The offer card template. Cards name their buttons after their place in the row when
    // they are laid out (ShopItemNames).
    static engine::Prefab<ShopItemContainer> CardPrefab();

private:
    static void BuildHeader(MainSceneContext& c);
    static void BuildRerollControls(UiFactory& ui, engine::RectTransform& panel, ShopManager& manager);
    static void BuildNextWave(MainSceneContext& c);
    static void BuildCardTop(UiFactory& ui, engine::RectTransform& root, ShopItemContainer& card);
    static void BuildCardBottom(UiFactory& ui, engine::RectTransform& root, ShopItemContainer& card);
};
