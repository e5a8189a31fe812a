#pragma once
// Reads the level colour palette (content/Data/Palette.json).
#include <optional>

#include "game/content/ContentFields.h"
#include "game/stats/PaletteSO.h"

class PaletteParser {
public:
    PaletteParser() = delete;

    // Fields LevelColors and LevelOutlineColors: non-empty lists of "#RRGGBB[AA]" colours.
    static std::optional<PaletteSO> Parse(ContentFields& fields);
};
