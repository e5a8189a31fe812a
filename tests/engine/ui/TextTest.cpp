/*
 * Checks how a text component sizes, wraps and aligns its content, with the font's own
 * measurements as an independent yardstick. The layout tests build a text on the fixture's canvas
 * through MakeText, set its fields and read back GetFontSize or lines(), often more than once, so
 * the results must follow later changes to the fields or the rectangle. FitsByFont repeats the
 * wrapping and fitting rule in plain code, which lets the automatic size be tested from both
 * sides: it fits, and one size larger does not.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace engine::uitest {
namespace {

class TextTest : public UiFixture {
protected:
    // Everything but the content keeps the component's defaults. The wrapping test depends on
    // this: it never sets wrap and still expects broken lines.
    Text& MakeText(const std::string& content, Vector2 size) {
        Text& text = MakeRect("Text", &root(), {0, 0}, size).gameObject().AddComponent<Text>();
        text.text = content;
        return text;
    }
    // Whether the text, broken at spaces to the width, fits the box at this size, judged
    // straight from the font's measurements.
    static bool FitsByFont(const std::string& content, int size, Vector2 box, bool wrap) {
        TextMetrics& metrics = TextMetrics::Get();
        std::vector<std::string> lines;
        std::string line;
        size_t start = 0;
        // The comparison is <= so that the last word, which has no space after it, is still
        // handled. For "Hi" the end is 2, start becomes 3 and the loop stops; empty content passes
        // once and gives one empty line.
        while (start <= content.size()) {
            size_t end = content.find(' ', start);
            if (end == std::string::npos) end = content.size();
            const std::string word = content.substr(start, end - start);
            const std::string joined = line.empty() ? word : line + " " + word;
            // Lines are filled greedily. The first word of a line is accepted even when it is too
            // wide, because words are not cut; the width check after the loop then reports that it
            // does not fit. Without wrapping everything is joined into one line again.
            if (!wrap || line.empty() || metrics.LineWidth(joined, size, false) <= box.x) {
                line = joined;
            } else {
                lines.push_back(line);
                line = word;
            }
            start = end + 1;
        }
        lines.push_back(line);
        for (const auto& l : lines) {
            if (metrics.LineWidth(l, size, false) > box.x) return false;
        }
        return static_cast<float>(lines.size()) * metrics.LineSkip(size, false) <= box.y;
    }
};

TEST_F(TextTest, TheRealFontIsFound) {
    TextMetrics& metrics = TextMetrics::Get();
    ASSERT_TRUE(metrics.hasFont());
    EXPECT_NE(metrics.FontFile(false).find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_NE(metrics.FontFile(true).find("DejaVuSans-Bold.ttf"), std::string::npos);
    // Proportional glyphs: a row of i's is much narrower than as many W's.
    EXPECT_LT(metrics.LineWidth("iiiiiiii", 40, false) * 2.f, metrics.LineWidth("WWWWWWWW", 40, false));
    EXPECT_GT(metrics.LineWidth("Attack Speed", 40, true), metrics.LineWidth("Attack Speed", 40, false));
}

TEST_F(TextTest, AutoSizePicksTheLargestSizeThatFits) {
    struct Case {
        const char* name;
        const char* content;
        Vector2 box;
        bool wrap;
    };
    const Case cases[] = {
        {"one line limited by width", "Critical Chance", {300, 200}, false},
        {"one line limited by height", "Luck", {600, 50}, false},
        {"wrapped into lines", "Health Recovery Speed", {220, 160}, true},
    };
    for (const auto& c : cases) {
        Text& text = MakeText(c.content, c.box);
        text.autoSize = true;
        text.fontSizeMin = 4;
        text.fontSizeMax = 300;
        text.wrap = c.wrap;
        const int size = static_cast<int>(text.GetFontSize());
        SCOPED_TRACE(c.name);
        // Strictly between the bounds, so the size came from fitting the box and was not clamped
        // to 4 or 300.
        EXPECT_GT(size, 4);
        EXPECT_LT(size, 300);
        EXPECT_TRUE(FitsByFont(c.content, size, c.box, c.wrap));
        // Together with the check before it this proves the size is the largest whole number that
        // fits: if 40 is chosen, 40 must fit and 41 must not.
        EXPECT_FALSE(FitsByFont(c.content, size + 1, c.box, c.wrap));
        for (const TextLine& line : text.lines()) EXPECT_LE(line.width, c.box.x + 0.01f) << line.text;
    }
}

TEST_F(TextTest, AutoSizeStaysWithinItsBounds) {
    Text& roomy = MakeText("Hi", {1000, 1000});
    roomy.autoSize = true;
    roomy.fontSizeMax = 60;
    // The box has room for far more than 60, so the maximum decides.
    EXPECT_EQ(roomy.GetFontSize(), 60.f);

    Text& cramped = MakeText("Supercalifragilistic", {20, 5});
    cramped.autoSize = true;
    cramped.fontSizeMin = 12;
    // Even size 12 is too tall for a box 5 high. The minimum wins over the box, and the text
    // overflows instead of shrinking further.
    EXPECT_EQ(cramped.GetFontSize(), 12.f);

    // Lowering the maximum (as a row of stats shares the smallest size) takes effect.
    roomy.fontSizeMax = 33;
    EXPECT_EQ(roomy.GetFontSize(), 33.f);
    // With autoSize off, fontSize is used as it stands and the box no longer matters.
    roomy.autoSize = false;
    roomy.fontSize = 18;
    EXPECT_EQ(roomy.GetFontSize(), 18.f);
}

TEST_F(TextTest, ResizingTheRectangleSizesTheTextAgain) {
    Text& text = MakeText("Armor", {400, 100});
    text.autoSize = true;
    text.fontSizeMax = 500;
    // Read before the resize, so that a size already worked out for the wide box has to give way.
    // The height stays at 100, which leaves the halved width as the only reason to shrink.
    const float wide = text.GetFontSize();
    text.rectTransform()->SetSizeDelta({200, 100});
    EXPECT_LT(text.GetFontSize(), wide);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
    struct Case {
        TextAnchor alignment;
        float across;   // 0 left, 0.5 centre, 1 right
        float fromTop;  // 0 top, 0.5 middle, 1 bottom
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0.f, 0.f},      {TextAnchor::UpperCenter, 0.5f, 0.f},
        {TextAnchor::UpperRight, 1.f, 0.f},     {TextAnchor::MiddleLeft, 0.f, 0.5f},
        {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1.f, 0.5f},
        {TextAnchor::LowerLeft, 0.f, 1.f},      {TextAnchor::LowerCenter, 0.5f, 1.f},
        {TextAnchor::LowerRight, 1.f, 1.f},
    };
    for (const auto& c : cases) {
        Text& text = MakeText("Wave 3\nof 20", {600, 400});
        text.fontSize = 40;
        text.alignment = c.alignment;
        const Rect box = text.rectTransform()->rect();
        const auto& lines = text.lines();
        ASSERT_EQ(lines.size(), 2u);
        const float block = 2.f * text.lineHeight();
        SCOPED_TRACE(static_cast<int>(c.alignment));
        for (const TextLine& line : lines) {
            // Each line is placed by its own width, not by the widest line: centred, half of what
            // the line leaves free lies to its left.
            EXPECT_NEAR(line.position.x, box.x + (box.width - line.width) * c.across, 1e-3f) << line.text;
        }
        // The y axis points up and a line's position is its top edge, so the first line starts at
        // yMax and moves down by a share of the free height. With fromTop 0.5 that is (400 -
        // block) / 2 below the top.
        EXPECT_NEAR(lines[0].position.y, box.yMax() - (box.height - block) * c.fromTop, 1e-3f);
        EXPECT_NEAR(lines[0].position.y - lines[1].position.y, text.lineHeight(), 1e-3f);
    }
}

TEST_F(TextTest, WrappingBreaksBetweenWordsOnly) {
    Text& text = MakeText("Dodge the horde of candy", {10, 400});
    text.fontSize = 30;
    std::vector<std::string> lines;
    for (const auto& line : text.lines()) lines.push_back(line.text);
    // Too narrow for any two words: one word per line, none cut.
    EXPECT_EQ(lines, (std::vector<std::string>{"Dodge", "the", "horde", "of", "candy"}));

    // Switching wrap off after the lines were read must lay the text out again, now as a single
    // line that runs past the 10 wide box.
    text.wrap = false;
    ASSERT_EQ(text.lines().size(), 1u);
    EXPECT_EQ(text.lines()[0].text, "Dodge the horde of candy");
}

}  // namespace
}  // namespace engine::uitest
