#pragma once
// The choice of a run's starting weapon. Entering WEAPONSELECTION deals three cards, each a
// random starter weapon at a random level (lvl 1 to 4); the last card tapped is the choice.
// Start can be pressed only once a card of the current deal has been tapped. When the run
// starts (GAME) the chosen weapon goes into the first free slot, once: later waves add nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/flow/IGameStateListener.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class PlayerWeapons;
class WeaponDataSO;
class WeaponSelectionContainer;

class WeaponSelectionManager : public engine::Component, public IGameStateListener {
public:
    static constexpr int cardCount = 3;
    // Level indexes are drawn from 0 (included) to this (excluded).
    static constexpr int levelCount = 4;

    // The chosen weapon (its kind and level index) went into a slot as the run started.
    static inline engine::Event<const WeaponDataSO&, int> onStartingWeaponGiven;

    // Authored
    engine::Ref<engine::Transform> containersParent;
    engine::Prefab<WeaponSelectionContainer> weaponContainerPrefab;
    engine::Ref<PlayerWeapons> playerWeapons;
    std::vector<const WeaponDataSO*> starterWeapons;
    // Starts the run; not interactable from each deal until a card is tapped.
    engine::Ref<engine::Button> startButton;

    const WeaponDataSO* selectedWeapon() const { return selectedWeapon_; }
    int initialWeaponLevel() const { return initialWeaponLevel_; }

    void GameStateChangedCallback(GameState gameState) override;

private:
    void Configure();
    void GenerateWeaponContainer();
    void WeaponSelectedCallback(WeaponSelectionContainer& containerInstance, const WeaponDataSO& weaponData,
                                int level);

    const WeaponDataSO* selectedWeapon_ = nullptr;
    int initialWeaponLevel_ = 0;
};
