/*
 * Lays out a label on demand. Reading the used size, the lines or the line height first runs
 * EnsureLayout, which compares the fields with the snapshot in last_ and, if one differs, chooses
 * a size, breaks the text and places the lines. Fields can thus be written directly, with no call
 * to mark them changed. The preferred sizes are measured afresh and leave the cached layout alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

// Rounds to the nearest whole size, at least 1: 12.5 gives 13 and 0.2 gives 1.
int Text::WholeSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

Vector2 Text::RectSize() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect().size() : Vector2(0.f);
}

bool Text::LayoutIsCurrent(Vector2 size) const {
    const Inputs& l = last_;
    // A new field that affects the layout must join Inputs and this comparison, or changing it
    // would leave the old lines in place.
    return laidOut_ && l.size == size && l.text == text && l.fontSize == fontSize &&
           l.fontSizeMin == fontSizeMin && l.fontSizeMax == fontSizeMax && l.lineSpacing == lineSpacing &&
           l.autoSize == autoSize && l.wrap == wrap && l.bold == bold && l.alignment == alignment;
}

int Text::ChooseSize(const Inputs& in) const {
    if (!in.autoSize) return WholeSize(in.fontSize);
    // Whole sizes only: the font is rasterised at whole pixel sizes.
    const int minSize = std::max(1, static_cast<int>(std::ceil(in.fontSizeMin - 1e-4f)));
    // Bounds of 10.5 and 20.7 give sizes 11 to 20. If no whole size lies between them, as with
    // 10.2 and 10.8, both become 11.
    const int maxSize = std::max(minSize, static_cast<int>(std::floor(in.fontSizeMax + 1e-4f)));
    return TextLayout::BestFitSize(in.text, in.bold, in.wrap, in.lineSpacing, in.size.x, in.size.y, minSize,
                                   maxSize);
}

void Text::EnsureLayout() const {
    const Vector2 size = RectSize();
    if (LayoutIsCurrent(size)) return;
    Inputs in{text, fontSize, fontSizeMin, fontSizeMax, lineSpacing, autoSize, wrap, bold, alignment, size};
    usedSize_ = ChooseSize(in);
    const auto measured = TextLayout::BreakLines(in.text, usedSize_, in.bold, in.wrap, in.size.x);

    const RectTransform* rt = rectTransform();
    const Rect box = rt ? rt->rect() : Rect();
    const float skip = TextMetrics::Get().LineSkip(usedSize_, in.bold) * in.lineSpacing;
    const float blockHeight = skip * static_cast<float>(measured.size());
    // Moves the block down by its share of the free height: with the box top at 50, a height of
    // 100 and a middle block of 40, it starts at 20. A block taller than the box makes the free
    // height negative, so a middle one sticks out equally at both ends.
    const float top = box.yMax() - (box.height - blockHeight) * FractionFromTop(in.alignment);
    const float across = HorizontalFraction(in.alignment);

    lines_.clear();
    lines_.reserve(measured.size());
    for (size_t i = 0; i < measured.size(); ++i) {
        const float x = box.x + (box.width - measured[i].width) * across;
        const float y = top - skip * static_cast<float>(i);
        lines_.push_back({measured[i].text, {x, y}, measured[i].width});
    }
    // Comes last because the steps above still read in.
    last_ = std::move(in);
    laidOut_ = true;
}

float Text::GetFontSize() const {
    EnsureLayout();
    return static_cast<float>(usedSize_);
}

const std::vector<TextLine>& Text::lines() const {
    EnsureLayout();
    return lines_;
}

float Text::lineHeight() const {
    EnsureLayout();
    return TextMetrics::Get().LineSkip(usedSize_, bold) * lineSpacing;
}

float Text::preferredWidth() const {
    float widest = 0.f;
    // Without wrapping the width argument goes unused, so 0 will do.
    for (const auto& line : TextLayout::BreakLines(text, WholeSize(fontSize), bold, false, 0.f)) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    const float width = rt ? rt->rect().width : 0.f;
    // Uses fontSize even when autoSize is on, so the result does not depend on the fitted size.
    // Empty text gives a height of 0.
    const int size = WholeSize(fontSize);
    const auto lines = TextLayout::BreakLines(text, size, bold, wrap, width);
    return TextLayout::BlockHeight(lines.size(), size, bold, lineSpacing);
}

}  // namespace engine
