/*
 * Runs the character screen: restores which characters are owned, builds a button for each and
 * handles choosing and buying. Load must come before Start, which selects from the list Load
 * fills. Character data, unlocked states and row children share one index, so their orders must
 * match. Start, taps and purchases all end in CharacterSelectedCallback, which refreshes the
 * panel. Two indices are kept: the character being viewed, and the last unlocked one viewed, which
 * is the one stored.
 */
#include "game/characters/CharacterSelectionManager.h"

#include <string>

#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/characters/CharacterButton.h"
#include "game/characters/CharacterInfoPanel.h"
#include "game/content/ResourcesManager.h"
#include "game/drops/CurrencyManager.h"
#include "game/persistence/Vostrel.h"
#include "game/stats/CharacterDataSO.h"
#include "game/utilities/TransformExtensions.h"

void CharacterSelectionManager::Load() {
    characterDatas_ = ResourcesManager::Characters();
    unlockedStates_.clear();
    // The state when nothing is stored: only the first character is owned.
    for (size_t i = 0; i < characterDatas_.size(); ++i) unlockedStates_.push_back(i == 0);
    LoadStoredStates();
    Initialize();
}

void CharacterSelectionManager::LoadStoredStates() {
    std::vector<bool> stored;
    if (Vostrel::TryLoad(*this, unlockedStatesKey, stored)) {
        // Characters added since the list was stored start locked; entries of characters
        // taken out are kept, so they come back as they were.
        while (stored.size() < characterDatas_.size()) stored.push_back(false);
        // With five characters, a stored {true, false, true} arrives here as {true, false, true,
        // false, false}. A longer list keeps its length, which is why IsUnlocked checks the index
        // against both lists.
        unlockedStates_ = std::move(stored);
    }
    int32_t index = 0;
    if (Vostrel::TryLoad(*this, lastSelectedCharacterKey, index)) lastSelectedCharacterIndex_ = index;
    // Runs after the states are settled, because IsUnlocked reads them. It also rejects negative
    // and too large indices, so Start can pass the result on unchecked.
    if (!characterDatas_.empty() && !IsUnlocked(lastSelectedCharacterIndex_)) {
        engine::Log::Warning("CharacterSelectionManager: the stored character " +
                             std::to_string(lastSelectedCharacterIndex_) +
                             " is not an unlocked character, the first character is chosen");
        lastSelectedCharacterIndex_ = 0;
    }
}

void CharacterSelectionManager::Initialize() {
    if (!characterButtonsParent) return;
    // Empties the row first, so a repeated Load does not add a second set of buttons.
    TransformExtensions::Clear(*characterButtonsParent);
    for (int i = 0; i < static_cast<int>(characterDatas_.size()); ++i) CreateCharacterButton(i);
}

void CharacterSelectionManager::CreateCharacterButton(int index) {
    if (!characterButtonPrefab) return;
    CharacterButton& button = scene().Instantiate(characterButtonPrefab, characterButtonsParent.get());
    // Numbered names (from 1) let scripts and tests tap a given character.
    button.gameObject().SetName("CharacterButton" + std::to_string(index + 1));
    button.Configure(characterDatas_[static_cast<size_t>(index)]->Sprite(), IsUnlocked(index));
    if (engine::Button* control = button.Button()) {
        // Drops listeners already on the button, so one tap makes one selection.
        control->onClick.RemoveAllListeners();
        control->onClick.AddListener(engine::IfAlive(
            this, [index](CharacterSelectionManager& self) { self.CharacterSelectedCallback(index); }));
    }
}

void CharacterSelectionManager::Start() {
    if (characterInfo && characterInfo->Button()) {
        engine::Button& buy = *characterInfo->Button();
        buy.onClick.RemoveAllListeners();
        buy.onClick.AddListener(engine::IfAlive(this, &CharacterSelectionManager::PurchaseSelectedCharacter));
    }
    if (characterDatas_.empty()) {
        engine::Log::Error("CharacterSelectionManager: there is no character to choose");
        return;
    }
    CharacterSelectedCallback(lastSelectedCharacterIndex_);
}

void CharacterSelectionManager::CharacterSelectedCallback(int index) {
    selectedCharacterIndex_ = index;
    const CharacterDataSO& character = *characterDatas_[static_cast<size_t>(index)];
    const bool unlocked = IsUnlocked(index);
    engine::Button* buy = characterInfo ? characterInfo->Button() : nullptr;
    // Only an owned character is saved and announced. A locked one is just previewed:
    // lastSelectedCharacterIndex_ keeps the owned choice, and that is what the next Load restores.
    if (unlocked) {
        lastSelectedCharacterIndex_ = index;
        if (buy) buy->interactable = false;
        Save();
        onCharacterSelected.Invoke(character);
    } else if (buy) {
        // Without a currency manager the button stays disabled.
        buy->interactable = CurrencyManager::instance &&
                            CurrencyManager::instance->HasEnoughPremiumCurrency(character.PurchasePrice());
    }
    if (centerCharacterImage) centerCharacterImage->sprite = character.Sprite();
    if (characterInfo) characterInfo->Configure(character, unlocked);
}

void CharacterSelectionManager::PurchaseSelectedCharacter() {
    const CharacterDataSO& character = *characterDatas_[static_cast<size_t>(selectedCharacterIndex_)];
    // The Buy button is enabled only when the price is covered: no second check here.
    if (CurrencyManager::instance) CurrencyManager::instance->UsePremiumCurrency(character.PurchasePrice());
    // Must be set before the callback below, which asks IsUnlocked again and then takes the owned
    // branch: Buy is disabled and the new character is saved and announced.
    unlockedStates_[static_cast<size_t>(selectedCharacterIndex_)] = true;
    // Updates the one button in place instead of rebuilding the row; this relies on the children
    // being in character order.
    if (characterButtonsParent && selectedCharacterIndex_ < characterButtonsParent->childCount()) {
        engine::Transform* child = characterButtonsParent->GetChild(selectedCharacterIndex_);
        if (auto* button = child->GetComponent<CharacterButton>()) button->Unlock();
    }
    CharacterSelectedCallback(selectedCharacterIndex_);
    Save();
}

void CharacterSelectionManager::Save() {
    Vostrel::Save(*this, unlockedStatesKey, unlockedStates_);
    Vostrel::Save(*this, lastSelectedCharacterKey, lastSelectedCharacterIndex_);
}

bool CharacterSelectionManager::IsUnlocked(int index) const {
    return index >= 0 && index < static_cast<int>(characterDatas_.size()) &&
           index < static_cast<int>(unlockedStates_.size()) && unlockedStates_[static_cast<size_t>(index)];
}
