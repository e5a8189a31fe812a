/*
 * Writes a stat's icon, name and value into one row, choosing between a signed neutral number and
 * an unsigned coloured one; widgets whose reference is unset are skipped.
 */
#include "game/widgets/StatContainer.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void StatContainer::Configure(const std::string& icon, const std::string& statName, float statValue,
                              bool useColor) {
    if (statImage) statImage->sprite = icon;
    if (statText) statText->text = statName;
    if (useColor) {
        ColorizeStatValueText(statValue);
        return;
    }
    if (!statValueText) return;
    statValueText->color = neutralColor;
    statValueText->text = FormatValue(statValue);
}

void StatContainer::ColorizeStatValueText(float statValue) {
    if (!statValueText) return;
    if (statValue > 0.f) {
        statValueText->color = positiveColor;
    } else if (statValue < 0.f) {
        statValueText->color = negativeColor;
    } else {
        statValueText->color = neutralColor;
    }
    // The colour tells the sign, so the number goes without it.
    statValueText->text = FormatValue(std::fabs(statValue));
}

float StatContainer::GetFontSize() const { return statText ? statText->GetFontSize() : 0.f; }

// Only the upper limit changes, so a text that needs to be smaller than fontSize can still shrink
// towards its own minimum.
void StatContainer::SetFontSize(float fontSize) {
    if (statText) statText->fontSizeMax = fontSize;
    if (statValueText) statValueText->fontSizeMax = fontSize;
}

std::string StatContainer::FormatValue(float value) {
    // The longest finite float takes 43 characters here (sign, 39 digits, point, two decimals), so
    // 64 hold it and the terminator.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}
