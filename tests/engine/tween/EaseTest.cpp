#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tween/Ease.h"

using engine::tween::Ease;
using engine::tween::Evaluate;

namespace {

std::vector<float> Samples(Ease ease, int count = 1000) {
    std::vector<float> out;
    for (int i = 0; i <= count; ++i) out.push_back(Evaluate(ease, static_cast<float>(i) / count));
    return out;
}

struct CurvePoints {
    Ease ease;
    const char* name;
    float atHalf;  // the textbook value of the curve at the middle of the run
};

// 1 - cos(pi/4), sin(pi/4), 0.5^3, 1 - 0.5^3, and 1 + 2^-5 sin(((0.5 - 0.075) * 2 pi) / 0.3).
const CurvePoints kStandardCurves[] = {
    {Ease::Linear, "Linear", 0.5f},          {Ease::InSine, "InSine", 0.29289322f},
    {Ease::OutSine, "OutSine", 0.70710678f}, {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},      {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},  {Ease::OutElastic, "OutElastic", 1.015625f},
};

}  // namespace

TEST(Ease, StandardCurvesRunFromStartToTargetThroughTheirMiddleValue) {
    for (const auto& curve : kStandardCurves) {
        SCOPED_TRACE(curve.name);
        EXPECT_EQ(Evaluate(curve.ease, 0.f), 0.f);
        EXPECT_NEAR(Evaluate(curve.ease, 0.5f), curve.atHalf, 1e-5f);
        EXPECT_EQ(Evaluate(curve.ease, 1.f), 1.f);
        // Times outside the run are held at its ends.
        EXPECT_EQ(Evaluate(curve.ease, -0.5f), 0.f);
        EXPECT_EQ(Evaluate(curve.ease, 1.5f), 1.f);
    }
}

TEST(Ease, SineAndCubicCurvesNeverGoBack) {
    for (const auto& curve : kStandardCurves) {
        if (curve.ease == Ease::OutElastic) continue;  // overshoots by design
        SCOPED_TRACE(curve.name);
        const auto values = Samples(curve.ease);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    }
}

TEST(Ease, PunchGoesOutToTheTargetAndComesBackToTheStart) {
    const auto values = Samples(Ease::Punch);
    EXPECT_EQ(values.front(), 0.f);
    EXPECT_EQ(values.back(), 0.f);
    const float peak = *std::max_element(values.begin(), values.end());
    EXPECT_NEAR(peak, 1.f, 1e-4f);
    EXPECT_LE(peak, 1.f);
    // The peak comes early; by the middle of the run it is well on its way back.
    EXPECT_LT(std::fabs(Evaluate(Ease::Punch, 0.5f)), 0.5f);
    EXPECT_LT(std::fabs(Evaluate(Ease::Punch, 0.95f)), 0.01f);
}

TEST(Ease, ShakeSwingsToBothSidesOfTheStartAndEndsThere) {
    const auto values = Samples(Ease::Shake);
    EXPECT_EQ(values.front(), 0.f);
    EXPECT_EQ(values.back(), 0.f);
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    EXPECT_GT(*high, 0.5f);
    EXPECT_LT(*low, -0.5f);
    // Never farther out than the target distance.
    EXPECT_LE(*high, 1.f);
    EXPECT_GE(*low, -1.f);
    // The swings fade: the last tenth stays close to the start.
    for (size_t i = values.size() * 9 / 10; i < values.size(); ++i) EXPECT_LT(std::fabs(values[i]), 0.15f);
}
