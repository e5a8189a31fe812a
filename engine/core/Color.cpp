/*
 * Reads hex colour text and blends colours channel by channel. TryParseHex checks the text's
 * length and leading # first, then builds bytes through HexDigit, and writes out only on success.
 */
#include "engine/core/Color.h"

#include <cctype>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters because tolower is undefined for negative char values other than EOF.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}
}  // namespace

bool Color::TryParseHex(const std::string& text, Color& out) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    int bytes[4] = {0, 0, 0, 255};
    // For "#FF8000", i = 0, 2, 4 fills the first three bytes, so alpha stays 255.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigit(text[i + 1]);
        const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0) return false;
        bytes[i / 2] = high * 16 + low;
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine
