#pragma once
// The live palette: every card, entry and panel takes its level or rarity colours from here.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/stats/PaletteSO.h"

class ColorHolder : public engine::Component {
public:
    static inline engine::Ref<ColorHolder> instance;

    // Authored
    const PaletteSO* palette = nullptr;

    // Fill colour of a level or rarity; the level is clamped to the palette's entries.
    static engine::Color GetColor(int level);
    // Outline colour of a level or rarity, clamped on the outline list's own length.
    static engine::Color GetOutlineColor(int level);

    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Color Pick(const std::vector<engine::Color>& colors, int level);
    static const PaletteSO* LivePalette();
};
