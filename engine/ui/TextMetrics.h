#pragma once
// TextMetrics: measures text with the game's font, "DejaVu Sans" (regular and bold), found
// through fontconfig and read with SDL2_ttf. Works without a window or video driver.
// Sizes are in pixels (1 point = 1 pixel); a font is opened once per size and kept.
// If the font cannot be found, an error is logged once and widths are estimated instead.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class TextMetrics {
public:
    // The process-wide instance, opened on first use.
    static TextMetrics& Get();
    ~TextMetrics();
    TextMetrics(const TextMetrics&) = delete;
    TextMetrics& operator=(const TextMetrics&) = delete;

    // Width of one line of UTF-8 text (kerning included).
    float LineWidth(std::string_view text, int size, bool bold);
    // Distance from one line's top to the next at single spacing.
    float LineSkip(int size, bool bold);
    // Height from the top of a line to its baseline.
    float Ascent(int size, bool bold);

    // Path of the font file (empty when not found); the renderer opens the same file.
    const std::string& FontFile(bool bold) const { return bold ? boldFile_ : regularFile_; }
    // The real font was found and opened.
    bool hasFont() const { return !regularFile_.empty(); }

private:
    TextMetrics();
    struct Font;
    Font* FontAt(int size, bool bold);

    std::string regularFile_;
    std::string boldFile_;
    std::map<std::pair<int, bool>, std::unique_ptr<Font>> fonts_;
    bool ttfReady_ = false;
};

}  // namespace engine
