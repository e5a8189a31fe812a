#pragma once
// The level-up step between waves: the wave transition manager, the row of bonus cards and
// the place where an opened chest's card appears, all on the wave transition panel. The
// player's carried objects and the stat list beside the cards are the player's own
// (PlayerBuilder).
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"

struct MainSceneContext;
class ChestObjectContainer;
class PlayerObjects;
class PlayerStatsManager;
class UiFactory;
class UpgradeContainer;
class WaveTransitionManager;

class WaveTransitionBuilder {
public:
    WaveTransitionBuilder() = delete;

    // Bonuses offered per transition.
    static constexpr int cardCount = 3;

    static void Build(MainSceneContext& c);

    // The manager with its cards and chest place on panel, wired to the player's parts.
    static WaveTransitionManager& BuildManager(engine::Scene& scene, engine::RectTransform& panel,
                                               PlayerObjects& playerObjects,
                                               PlayerStatsManager& playerStatsManager);
    // One bonus card: icon on a round badge, the stat's name, the amount; the card is the button.
    static UpgradeContainer& MakeUpgradeCard(UiFactory& ui, engine::Transform& parent, int index);
    // The card of an opened chest.
    static engine::Prefab<ChestObjectContainer> MakeChestCard();
};
