/*
 * Breaks text into measured lines and searches for the largest size at which they fit a box.
 * BreakLines splits at newlines and, when wrapping, passes each paragraph to BreakParagraph.
 * BestFitSize repeats this for each size it tries and puts the result to Fits. No layout state is
 * kept between calls; widths and line skips come from the shared TextMetrics.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {

// Small slack so a width computed from the same text is never rejected by rounding.
constexpr float kFitSlack = 0.01f;

// Fills each line with as many words as fit before starting the next. It adds at least one line,
// even for an empty paragraph, so blank lines keep their height.
void BreakParagraph(std::string_view paragraph, int size, bool bold, float maxWidth,
                    std::vector<MeasuredLine>& out) {
    TextMetrics& metrics = TextMetrics::Get();
    MeasuredLine current;
    bool hasWord = false;
    size_t start = 0;
    // The <= gives an empty paragraph one pass, and a trailing space one more, whose empty word
    // keeps that space in the text.
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) end = paragraph.size();
        const std::string_view word = paragraph.substr(start, end - start);
        std::string candidate = hasWord ? current.text + " " + std::string(word) : std::string(word);
        // Measures the joined text rather than adding up word widths, so the space and the kerning
        // count.
        const float candidateWidth = metrics.LineWidth(candidate, size, bold);
        // The first word is taken at any width; refusing it would put an empty line before it.
        if (!hasWord || candidateWidth <= maxWidth + kFitSlack) {
            current = {std::move(candidate), candidateWidth};
            hasWord = true;
        } else {
            out.push_back(std::move(current));
            current = {std::string(word), metrics.LineWidth(word, size, bold)};
        }
        start = end + 1;
    }
    out.push_back(std::move(current));
}

}  // namespace

std::vector<MeasuredLine> TextLayout::BreakLines(std::string_view text, int size, bool bold, bool wrap,
                                                 float maxWidth) {
    std::vector<MeasuredLine> lines;
    // Empty text has no lines, whereas a lone newline gives two empty ones.
    if (text.empty()) return lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view paragraph = text.substr(start, end - start);
        if (wrap) {
            BreakParagraph(paragraph, size, bold, maxWidth, lines);
        } else {
            lines.push_back({std::string(paragraph), TextMetrics::Get().LineWidth(paragraph, size, bold)});
        }
        start = end + 1;
    }
    return lines;
}

float TextLayout::BlockHeight(size_t lineCount, int size, bool bold, float lineSpacing) {
    return static_cast<float>(lineCount) * TextMetrics::Get().LineSkip(size, bold) * lineSpacing;
}

bool TextLayout::Fits(const std::vector<MeasuredLine>& lines, int size, bool bold, float lineSpacing,
                      float width, float height) {
    // The width still needs a test after wrapping, as a long word is never split. With no lines it
    // passes.
    const bool narrowEnough = std::all_of(lines.begin(), lines.end(), [width](const MeasuredLine& line) {
        return line.width <= width + kFitSlack;
    });
    return narrowEnough && BlockHeight(lines.size(), size, bold, lineSpacing) <= height + kFitSlack;
}

int TextLayout::BestFitSize(std::string_view text, bool bold, bool wrap, float lineSpacing, float width,
                            float height, int minSize, int maxSize) {
    minSize = std::max(minSize, 1);
    maxSize = std::max(maxSize, minSize);
    // Binary search for the largest fitting size: a smaller size never fits worse.
    int lo = minSize;
    int hi = maxSize;
    int best = minSize;
    while (lo <= hi) {
        // With sizes 10 to 20 and 13 the largest that fits, this tries 15, 12, 13 and 14, and best
        // ends at 13.
        const int mid = lo + (hi - lo) / 2;
        const auto lines = BreakLines(text, mid, bold, wrap, width);
        if (Fits(lines, mid, bold, lineSpacing, width, height)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace engine
