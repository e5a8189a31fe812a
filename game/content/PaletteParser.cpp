/*
 * Builds the palette from two colour lists and answers nothing if either fails.
 */
#include "game/content/PaletteParser.h"

std::optional<PaletteSO> PaletteParser::Parse(ContentFields& fields) {
    // Both lists are read before the test, so faults in both can be reported.
    auto fills = fields.ColorList("LevelColors", 32);
    auto outlines = fields.ColorList("LevelOutlineColors", 32);
    if (!fills || !outlines) return std::nullopt;
    return PaletteSO(std::move(*fills), std::move(*outlines));
}
