/*
 * Finds the font files once, in the constructor, and opens a font for each size and weight when a
 * measurement first asks for it. Where no font can be used, measurements fall back to fixed
 * multiples of the size, so callers get a number either way. The single instance owns the open
 * fonts and the SDL_ttf start-up, and its destructor releases both.
 */
#include "engine/ui/TextMetrics.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kFamily = "DejaVu Sans";

// Asks fontconfig for the file of the family in the given style; empty unless it is really
// that family (fontconfig would otherwise hand back any fallback font). A private
// configuration, released after the two look-ups, leaves no fontconfig state behind.
std::string FindFontFile(FcConfig* config, bool bold) {
    std::string path;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Fontconfig expects both substitutions to have been applied to a pattern before it is
    // matched.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        const bool sameFamily = FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                                std::string_view(reinterpret_cast<const char*>(family)) == kFamily;
        if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The string belongs to match, so it is copied before match is destroyed.
            path = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

size_t CodepointCount(std::string_view text) {
    // Skips UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte letter such as é counts
    // once.
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

struct TextMetrics::Font {
    TTF_Font* handle = nullptr;
    ~Font() {
        if (handle) TTF_CloseFont(handle);
    }
};

TextMetrics& TextMetrics::Get() {
    static TextMetrics instance;
    return instance;
}

TextMetrics::TextMetrics() {
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        regularFile_ = FindFontFile(config, false);
        boldFile_ = FindFontFile(config, true);
        FcConfigDestroy(config);
    }
    // Without a bold file, bold text is measured with the regular one.
    if (boldFile_.empty()) boldFile_ = regularFile_;
    // TTF_Init runs only if a file was found, and ttfReady_ records its success so that the
    // destructor calls TTF_Quit only then.
    ttfReady_ = !regularFile_.empty() && TTF_Init() == 0;
    if (!ttfReady_) {
        // Also reached when the file exists but TTF_Init failed; clearing the paths makes
        // hasFont() false in that case too.
        regularFile_.clear();
        boldFile_.clear();
        Log::Error("Font \"DejaVu Sans\" not found (install fonts-dejavu-core); text sizes are estimated");
    }
}

TextMetrics::~TextMetrics() {
    // Fonts must close before TTF_Quit; left to the member's own destruction, they would close
    // after it.
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

TextMetrics::Font* TextMetrics::FontAt(int size, bool bold) {
    if (!ttfReady_) return nullptr;
    size = std::max(size, 1);
    auto& slot = fonts_[{size, bold}];
    if (!slot) {
        // The slot is filled even if opening fails, so that size is neither tried nor logged
        // again.
        slot = std::make_unique<Font>();
        slot->handle = TTF_OpenFont(FontFile(bold).c_str(), size);
        if (!slot->handle) Log::Error(std::string("Cannot open font: ") + TTF_GetError());
    }
    return slot->handle ? slot.get() : nullptr;
}

float TextMetrics::LineWidth(std::string_view text, int size, bool bold) {
    if (text.empty()) return 0.f;
    if (Font* font = FontAt(size, bold)) {
        int width = 0;
        int height = 0;
        // SDL_ttf needs a terminated string, which a view into longer text does not provide.
        const std::string line(text);
        if (TTF_SizeUTF8(font->handle, line.c_str(), &width, &height) == 0) return static_cast<float>(width);
    }
    // Estimates from the character count: 10 characters at size 20 give 124, or 136 in bold.
    return static_cast<float>(CodepointCount(text)) * size * (bold ? 0.68f : 0.62f);
}

float TextMetrics::LineSkip(int size, bool bold) {
    if (Font* font = FontAt(size, bold)) return static_cast<float>(TTF_FontLineSkip(font->handle));
    // Rounded up to whole pixels: size 20 gives 24.
    return std::ceil(size * 1.17f);
}

float TextMetrics::Ascent(int size, bool bold) {
    if (Font* font = FontAt(size, bold)) return static_cast<float>(TTF_FontAscent(font->handle));
    return std::ceil(size * 0.93f);
}

}  // namespace engine
