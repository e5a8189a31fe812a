// A line of world text with an outline draws its rim as one picture; it must look as the
// rim always did: the line in the outline's colour, shifted by the outline's width in eight
// directions, under the line itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "OffscreenFixture.h"
#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"

namespace {

using engine::Color;
using engine::Vector3;
using rendertest::Rgb;

const Color kFill = Color::FromBytes(255, 235, 4);
const Color kRim = Color::FromBytes(20, 0, 60);
constexpr float kFontSize = 4.f;   // 40 pixels per em at 10 pixels per unit
constexpr float kOutline = 0.08f;  // ems: 3.2 pixels

// A 200 x 100 frame seeing 10 units of height: the left half shows the outlined line, the
// right half the same line built by hand from nine plain copies.
class TextRim : public rendertest::OffscreenFixture {
protected:
    engine::TextMesh& AddLine(Vector3 position, Color color, int order) {
        auto& object = scene().CreateGameObject("Line");
        object.transform().SetPosition(position);
        auto& text = object.AddComponent<engine::TextMesh>();
        text.text = "8!";
        text.fontSize = kFontSize;
        text.bold = true;
        text.color = color;
        text.sortingOrder = order;
        return text;
    }
};

TEST_F(TextRim, AnOutlineLooksAsTheLineShiftedInEightDirections) {
    OpenOffscreen(200, 100);
    AddCamera(5.f, Color::FromBytes(128, 128, 128));
    auto& outlined = AddLine({-5.f, 0.f, 0.f}, kFill, 1);
    outlined.outlineWidth = kOutline;
    outlined.outlineColor = kRim;
    const float shift = kOutline * kFontSize, diagonal = shift * 0.7071f;
    const float directions[8][2] = {{shift, 0.f},          {-shift, 0.f},         {0.f, shift},
                                    {0.f, -shift},         {diagonal, diagonal},  {-diagonal, diagonal},
                                    {diagonal, -diagonal}, {-diagonal, -diagonal}};
    for (const auto& d : directions) AddLine({5.f + d[0], d[1], 0.f}, kRim, 0);
    AddLine({5.f, 0.f, 0.f}, kFill, 1);
    Capture();

    int ink = 0, rim = 0, far = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const Rgb a = At(x, y), b = At(x + 100, y);
            const bool inked = !b.Near({128, 128, 128}, 2);
            ink += inked ? 1 : 0;
            rim += b.Near({20, 0, 60}, 12) && a.Near({20, 0, 60}, 12) ? 1 : 0;
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            far += most > 48 ? 1 : 0;
        }
    }
    ASSERT_GT(ink, 500) << "the line was not drawn";
    EXPECT_GT(rim, 150) << "no rim where the shifted copies lie";
    // The rim is filtered once more (its picture is built, then drawn), so its soft edge may
    // differ a little; nowhere may it differ much.
    EXPECT_LT(far, ink / 50) << far << " of " << ink << " inked pixels differ by more than 48";
}

}  // namespace
