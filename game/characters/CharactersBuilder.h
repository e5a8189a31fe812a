#pragma once
// The Characters screen, an overlay of the main menu: a row of character buttons that can be
// dragged sideways, the character shown large in the centre, its information panel with the
// Buy button, the premium balance and Back. The CharacterSelectionManager that runs it lives
// on an object of its own that is always active, so the save store reaches it.
#include "engine/core/Prefab.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"

struct MainSceneContext;
class CharacterButton;
class CharacterInfoPanel;
class CharacterSelectionManager;
class UiFactory;

class CharactersBuilder {
public:
    CharactersBuilder() = delete;

    static constexpr engine::Vector2 cardSize{1800.f, 1020.f};
    static constexpr float buttonSize = 170.f;
    static constexpr float buttonSpacing = 36.f;
    static constexpr float pictureSize = 440.f;

    static void Build(MainSceneContext& c);

    // The template of one character button: a rounded tile with the icon and a padlock.
    static engine::Prefab<CharacterButton> ButtonPrefab();

private:
    static void BuildButtonRow(MainSceneContext& c, CharacterSelectionManager& manager);
    static CharacterInfoPanel& BuildInfoPanel(MainSceneContext& c);
    static void BuildPriceChip(UiFactory& ui, engine::RectTransform& panel, CharacterInfoPanel& info);
};
