#pragma once
// Between two waves, once per level earned: first the chests collected so far are opened
// one by one (each shows a random object to take or recycle), then a row of bonus cards
// offers a random stat and amount each; tapping one adds it to the player's stats and moves
// the run on to the next transition or the shop.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/flow/IGameStateListener.h"
#include "game/stats/Stat.h"

namespace engine {
class Transform;
}
class ChestObjectContainer;
class ObjectDataSO;
class PlayerObjects;
class PlayerStatsManager;
class UpgradeContainer;

class WaveTransitionManager : public engine::Component, public IGameStateListener {
public:
    static inline engine::Ref<WaveTransitionManager> instance;
    // Raised when the player took a bonus card, after its stat was added.
    static inline engine::Event<> onBonusChosen;
    // Raised when the player recycled the object of an opened chest.
    static inline engine::Event<> onChestObjectRecycled;

    // Authored
    engine::Ref<PlayerObjects> playerObjects;
    engine::Ref<PlayerStatsManager> playerStatsManager;
    // Holder of the bonus cards: shown while bonuses are offered, hidden while a chest is.
    engine::Ref<engine::GameObject> upgradeContainersParent;
    // One bonus is offered per card.
    std::vector<engine::Ref<UpgradeContainer>> upgradeContainers;
    engine::Prefab<ChestObjectContainer> chestContainerPrefab;
    // Where the chest card goes; emptied at every step.
    engine::Ref<engine::Transform> chestContainerParent;

    void GameStateChangedCallback(GameState gameState) override;
    bool HasCollectedChest() const { return chestsCollected_ > 0; }
    // Chests collected and not opened yet; they carry over from wave to wave.
    int chestsCollected() const { return chestsCollected_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void TryOpenChest();
    void ShowObject();
    void TakeButtonCallback(const ObjectDataSO& objectToTake);
    void RecyleButtonCallback(const ObjectDataSO& objectToRecycle);
    void ConfigureUpgradeContainers();
    // Draws the bonus amount for stat, writes the card's text and returns what applies it.
    std::function<void()> GetActionToPerform(Stat stat, std::string& buttonString);
    void BonusSelectedCallback();
    void ChestCollectedCallback();

    int chestsCollected_ = 0;
    engine::Connection chestConnection_;
};
