/*
 * Deals the starting-weapon cards, remembers the tapped one and hands it to the player. Entering
 * the selection state replaces the old cards; each card's button carries its own weapon and level
 * back to WeaponSelectedCallback, which stores them and updates the whole row. The next GAME state
 * uses up the stored pair.
 */
#include "game/weapons/WeaponSelectionManager.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/utilities/TransformExtensions.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponSelectionContainer.h"

void WeaponSelectionManager::GameStateChangedCallback(GameState gameState) {
    if (gameState == GameState::WEAPONSELECTION) {
        Configure();
        return;
    }
    if (gameState != GameState::GAME || !selectedWeapon_) return;
    if (playerWeapons && playerWeapons->TryAddWeapon(*selectedWeapon_, initialWeaponLevel_))
        onStartingWeaponGiven.Invoke(*selectedWeapon_, initialWeaponLevel_);
    // Cleared even when no slot took the weapon, so a choice is tried once; the event is raised
    // only on success.
    selectedWeapon_ = nullptr;
    initialWeaponLevel_ = 0;
}

void WeaponSelectionManager::Configure() {
    // The new cards show no choice, so Start waits for a tap again.
    if (startButton) startButton->interactable = false;
    if (!containersParent) return;
    TransformExtensions::Clear(*containersParent);
    for (int i = 0; i < cardCount; ++i) GenerateWeaponContainer();
}

void WeaponSelectionManager::GenerateWeaponContainer() {
    if (!weaponContainerPrefab || starterWeapons.empty()) return;
    WeaponSelectionContainer& card = scene().Instantiate(weaponContainerPrefab, containersParent.get());
    // Numbered names let scripts and tests tap a given card.
    card.gameObject().SetName("WeaponCard" + std::to_string(containersParent->childCount()));
    // The upper bound is excluded: five starters give indexes 0 to 4.
    const WeaponDataSO* weaponData = starterWeapons[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(starterWeapons.size())))];
    // Weapon and level are drawn afresh for each card, so two cards can be equal.
    const int level = engine::Random::Range(0, levelCount);
    card.Configure(*weaponData, level);
    if (engine::Button* button = card.Button()) {
        button->onClick.RemoveAllListeners();
        // The button keeps the listener, so it holds Refs and tests both at the tap, in case
        // either object is gone by then.
        engine::Ref<WeaponSelectionManager> self(this);
        engine::Ref<WeaponSelectionContainer> cardRef(card);
        button->onClick.AddListener([self, cardRef, weaponData, level] {
            if (self && cardRef) self->WeaponSelectedCallback(*cardRef, *weaponData, level);
        });
    }
}

void WeaponSelectionManager::WeaponSelectedCallback(WeaponSelectionContainer& containerInstance,
                                                    const WeaponDataSO& weaponData, int level) {
    selectedWeapon_ = &weaponData;
    initialWeaponLevel_ = level;
    if (startButton) startButton->interactable = true;
    if (!containersParent) return;
    for (engine::Transform* child : containersParent->children()) {
        auto* card = child->GetComponent<WeaponSelectionContainer>();
        if (!card) continue;
        // Compared by address, since another card may show the same weapon and level.
        if (card == &containerInstance) {
            card->Select();
        } else {
            card->Deselect();
        }
    }
}
