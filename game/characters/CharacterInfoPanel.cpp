/*
 * Fills the panel from one character's data, skipping widgets that are not assigned; the price is
 * written even for an unlocked character, whose price container is hidden.
 */
#include "game/characters/CharacterInfoPanel.h"

#include <string>

#include "game/stats/CharacterDataSO.h"
#include "game/widgets/StatContainerManager.h"

void CharacterInfoPanel::Configure(const CharacterDataSO& characterData, bool unlocked) {
    if (nameText) nameText->text = characterData.Name();
    if (priceText) priceText->text = std::to_string(characterData.PurchasePrice());
    if (priceContainer) priceContainer->SetActive(!unlocked);
    if (statsParent)
        StatContainerManager::GenerateStatContainers(characterData.NonNeutralStats(), *statsParent);
}
