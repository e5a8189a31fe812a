#pragma once
// TextLayout: breaks text into lines for a width, measured with TextMetrics.
// Lines break at '\n'; with wrapping also between words (at spaces). A word wider than the
// width stays whole on its own line.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MeasuredLine {
    std::string text;
    float width = 0.f;
};

class TextLayout {
public:
    static std::vector<MeasuredLine> BreakLines(std::string_view text, int size, bool bold, bool wrap,
                                                float maxWidth);
    // The lines fit within width x height (spacing = multiple of the font's line skip).
    static bool Fits(const std::vector<MeasuredLine>& lines, int size, bool bold, float lineSpacing,
                     float width, float height);
    // Height of a block of lineCount lines.
    static float BlockHeight(size_t lineCount, int size, bool bold, float lineSpacing);
    // Largest whole size in [minSize, maxSize] at which the text fits the box; minSize when
    // none does.
    static int BestFitSize(std::string_view text, bool bold, bool wrap, float lineSpacing, float width,
                           float height, int minSize, int maxSize);
};

}  // namespace engine
