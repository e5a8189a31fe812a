#pragma once
// What the character screen tells about the character shown: its name, its price while it
// is still locked, and the stats it changes (one stat row each). It also holds the Buy button.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class CharacterDataSO;

class CharacterInfoPanel : public engine::Component {
public:
    // Authored: the Buy button is given when the panel is made and never changes.
    explicit CharacterInfoPanel(engine::Button* buyButton = nullptr) : button_(buyButton) {}

    // Authored
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::GameObject> priceContainer;
    engine::Ref<engine::Transform> statsParent;

    engine::Button* Button() const { return button_.get(); }

    void Configure(const CharacterDataSO& characterData, bool unlocked);

private:
    engine::Ref<engine::Button> button_;
};
