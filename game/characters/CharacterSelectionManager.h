#pragma once
// The character choice on the main menu. One button per character, in content order; the
// character shown stands large in the centre with its information panel. Choosing an
// unlocked character makes it the one the run uses (its picture and base stats follow
// onCharacterSelected) and stores it; choosing a locked one only shows it, with the Buy
// button enabled when the premium currency covers its price. The first character is free.
//
// Which characters are unlocked and the last one chosen are kept in the save store. A stored
// list shorter than the character list (characters added since) is lengthened with locked
// entries; a stored choice outside the list, or of a character that is not unlocked, falls
// back to the first character.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/persistence/IWantToBeSaved.h"

class CharacterButton;
class CharacterDataSO;
class CharacterInfoPanel;

class CharacterSelectionManager : public engine::Component, public IWantToBeSaved {
public:
    static constexpr const char* unlockedStatesKey = "unlockedStatesKey";
    static constexpr const char* lastSelectedCharacterKey = "lastSelectedCharacterKey";

    // Raised whenever an unlocked character is chosen, including the remembered one when
    // the selection starts.
    static inline engine::Event<const CharacterDataSO&> onCharacterSelected;

    // Authored
    engine::Ref<engine::Transform> characterButtonsParent;
    engine::Prefab<CharacterButton> characterButtonPrefab;
    engine::Ref<engine::Image> centerCharacterImage;
    engine::Ref<CharacterInfoPanel> characterInfo;

    // The characters (content order), whether each is unlocked, the one the run uses and the
    // one shown now (which may be locked).
    const std::vector<const CharacterDataSO*>& CharacterDatas() const { return characterDatas_; }
    const std::vector<bool>& UnlockedStates() const { return unlockedStates_; }
    int32_t LastSelectedCharacterIndex() const { return lastSelectedCharacterIndex_; }
    int32_t SelectedCharacterIndex() const { return selectedCharacterIndex_; }

    // Reads the characters and the stored states and makes the buttons (the save store
    // calls it once, before the first frame).
    void Load() override;
    void Save() override;

    // Wires the Buy button and chooses the remembered character again.
    void Start() override;

private:
    void LoadStoredStates();
    void Initialize();
    void CreateCharacterButton(int index);
    void CharacterSelectedCallback(int index);
    void PurchaseSelectedCharacter();
    bool IsUnlocked(int index) const;

    std::vector<const CharacterDataSO*> characterDatas_;
    std::vector<bool> unlockedStates_;
    int32_t lastSelectedCharacterIndex_ = 0;
    int32_t selectedCharacterIndex_ = 0;
};
