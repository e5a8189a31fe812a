/*
 * Splits a stat's enumeration name into words for display.
 */
#include "game/stats/Enums.h"

#include <cctype>

std::string Enums::FormatStatName(Stat stat) {
    const std::string name = ToString(stat);
    if (name.empty()) return "Unvalid Stat Name";

    std::string result(1, name.front());
    for (size_t i = 1; i < name.size(); ++i) {
        // The cast matters: isupper is undefined for negative char values.
        if (std::isupper(static_cast<unsigned char>(name[i]))) result += ' ';
        result += name[i];
    }
    return result;
}
