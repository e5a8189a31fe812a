/*
 * Works out one menu tap per call from what the scene shows at that moment. It keeps no progress
 * of its own, so the next call picks up wherever the last tap led. The order is to open the panel,
 * show the character, buy it if needed and close the panel. A Step with both texts empty means
 * nothing is left to do.
 */
#include "app/AutoplayCharacterChoice.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAutomation.h"
#include "game/characters/CharacterSelectionManager.h"
#include "game/stats/CharacterDataSO.h"

namespace {

// The close button doubles as the sign that the panel is up.
bool PanelOpen(const engine::Scene& scene) {
    return engine::UiAutomation::FindActiveButton(scene, "CloseCharactersButton") != nullptr;
}

}  // namespace

AutoplayCharacterChoice::Step AutoplayCharacterChoice::Next(const engine::Scene& scene) const {
    if (!character_) return {};
    const auto* selection = scene.FindObjectOfType<CharacterSelectionManager>();
    if (!selection) return {"", "the menu has no character selection"};
    // The option counts from 1 and the menu's list from 0, so character 3 is index 2.
    const int wanted = *character_ - 1;
    const int count = static_cast<int>(selection->CharacterDatas().size());
    if (wanted >= count) {
        return {"", "there is no character " + std::to_string(*character_) + " (the menu has " +
                        std::to_string(count) + ")"};
    }
    const bool open = PanelOpen(scene);
    if (selection->LastSelectedCharacterIndex() == wanted) return {open ? "CloseCharactersButton" : "", ""};
    if (!open) return {"CharactersButton", ""};
    if (selection->SelectedCharacterIndex() != wanted)
        return {"CharacterButton" + std::to_string(*character_), ""};
    // Shown but not chosen: it is locked.
    const engine::Button* buy = engine::UiAutomation::FindActiveButton(scene, "BuyCharacterButton");
    if (buy && buy->interactable) return {"BuyCharacterButton", ""};
    const CharacterDataSO& data = *selection->CharacterDatas()[static_cast<size_t>(wanted)];
    return {"", "character " + std::to_string(*character_) + " (" + data.Name() +
                    ") is locked and the premium currency does not cover its price of " +
                    std::to_string(data.PurchasePrice())};
}
