/*
 * Pins down the numeric contracts of Mathf and Random: how floats become ints, how stepping and
 * interpolation stop at their ends, which values a random range may return, and that a seed fixes
 * the sequence. The Random tests draw from one shared generator state, so each seeds it with
 * InitState first.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

namespace {

using namespace engine;

TEST(Numbers, RoundHalfToEvenAndTruncateTowardZero) {
    struct Case {
        float value;
        int rounded;
        int truncated;
    };
    // Ties go to the even neighbour: 0.5 and 2.5 give 0 and 2, while 1.5 and 3.5 give 2 and 4.
    // Truncation only drops the fraction, so -2.7 rounds to -3 but truncates to -2.
    const Case cases[] = {{0.5f, 0, 0},    {1.5f, 2, 1},    {2.5f, 2, 2},    {3.5f, 4, 3},
                          {2.4f, 2, 2},    {2.6f, 3, 2},    {-0.5f, 0, 0},   {-1.5f, -2, -1},
                          {-2.5f, -2, -2}, {-2.7f, -3, -2}, {37.9f, 38, 37}, {0.f, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::TruncateToInt(c.value), c.truncated) << c.value;
    }
}

TEST(Numbers, MoveTowardsNeverOvershoots) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 1.f, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 1.f, 5.f), 1.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(1.f, -1.f, 0.5f), 0.5f);
    // The target is 5 away, so a step of 2.5 goes half way along the line, to (1.5, 2).
    const Vector2 v = Mathf::MoveTowards(Vector2(0, 0), Vector2(3, 4), 2.5f);
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.y, 2.f);
    EXPECT_EQ(Mathf::MoveTowards(Vector2(1, 1), Vector2(1, 1.1f), 1.f), Vector2(1, 1.1f));
    // The factor 2 is clamped to 1; unclamped, the result would be 6.
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.f, 4.f, 2.f), 4.f);
    // A vector this short becomes zero instead of a unit vector.
    EXPECT_EQ(Normalized(Vector2(0.000001f, 0)), Vector2(0, 0));
}

TEST(Random, IntegerRangeExcludesUpperBound) {
    struct Case {
        int min, max;
        std::set<int> allowed;
    };
    // Equal bounds give that one value, and reversed bounds count down from the first: (3, 0)
    // yields 3, 2 or 1, still without the second.
    const Case cases[] = {
        {0, 3, {0, 1, 2}}, {5, 5, {5}}, {-2, 1, {-2, -1, 0}}, {0, 1, {0}}, {3, 0, {3, 2, 1}}};
    Random::InitState(42);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_TRUE(c.allowed.count(v)) << v << " from Range(" << c.min << ", " << c.max << ")";
            seen.insert(v);
        }
        EXPECT_EQ(seen, c.allowed) << "every allowed value turns up";
    }
}

TEST(Random, FloatRangeIncludesBothBounds) {
    Random::InitState(7);
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
    float lo = 1.f, hi = 0.f;
    // About 20 of the 200000 draws should fall within 1e-4 of each end, enough for both checks
    // below.
    for (int i = 0; i < 200000; ++i) {
        const float v = Random::Range(0.f, 1.f);
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1.f - 1e-4f);
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(99);
    const int a = Random::Range(0, 1000000);
    const float b = Random::value();
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::value(), b);
    EXPECT_NEAR(glm::length(Random::onUnitSphere()), 1.f, 1e-5f);
}

}  // namespace
