#pragma once
// Character choice. The selection screen itself comes with the menu; the choice event is
// what the player's stats and picture follow.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class CharacterDataSO;

class CharacterSelectionManager : public engine::Component {
public:
    // Raised whenever an unlocked character is chosen, including the remembered one when
    // the selection starts.
    static inline engine::Event<const CharacterDataSO&> onCharacterSelected;
};
