#pragma once
// Text: a label drawn in the game's font inside its RectTransform.
//   fontSize                 size in canvas units when autoSize is off
//   autoSize                 pick the largest whole size in [fontSizeMin, fontSizeMax] at
//                            which the text fits the rectangle (fontSizeMin if none does)
//   alignment                one of nine positions of the text block in the rectangle
//   wrap                     break lines between words to fit the width
// The layout is measured with the real font (TextMetrics) and redone only when an input or
// the rectangle's size changed. The renderer draws lines(): each line's top-left corner is
// given in the RectTransform's local units; it rasterises at GetFontSize() times the
// canvas scale.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextLine {
    std::string text;
    // Top-left corner of the line's box, local to the RectTransform (y up).
    Vector2 position{0.f, 0.f};
    float width = 0.f;
};

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 32.f;
    bool autoSize = false;
    float fontSizeMin = 10.f;
    float fontSizeMax = 72.f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool bold = false;
    // Multiple of the font's own line distance.
    float lineSpacing = 1.f;

    // The size the text is drawn at: the auto-sized one when autoSize is on.
    float GetFontSize() const;
    const std::vector<TextLine>& lines() const;
    // Distance between the tops of two lines at the used size.
    float lineHeight() const;

    // Size the text wants at fontSize: the widest line without wrapping, and the height of
    // the lines wrapped to the current width (layout groups and size fitters use these).
    float preferredWidth() const;
    float preferredHeight() const;

private:
    struct Inputs {
        std::string text;
        float fontSize, fontSizeMin, fontSizeMax, lineSpacing;
        bool autoSize, wrap, bold;
        TextAnchor alignment;
        Vector2 size;
    };
    Vector2 RectSize() const;
    // The inputs the layout was made from still hold (checked without copying the text).
    bool LayoutIsCurrent(Vector2 size) const;
    void EnsureLayout() const;
    int ChooseSize(const Inputs& in) const;
    static int WholeSize(float size);

    mutable bool laidOut_ = false;
    mutable Inputs last_{};
    mutable int usedSize_ = 0;
    mutable std::vector<TextLine> lines_;
};

}  // namespace engine
