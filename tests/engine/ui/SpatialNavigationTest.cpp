// Which button a move of the focus lands on, on a menu-like layout (screen pixels, y up).
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "engine/ui/SpatialNavigation.h"

namespace {

using engine::MoveDirection;
using engine::Rect;
using engine::SpatialNavigation;

//            [Corner]
//   [    Play    ]
// [Chars]   [Sett]
constexpr std::array<Rect, 4> kLayout{{
    {453.f, 230.f, 373.f, 87.f},  // 0 Play
    {260.f, 123.f, 360.f, 73.f},  // 1 Chars
    {660.f, 123.f, 360.f, 73.f},  // 2 Sett
    {1180.f, 600.f, 80.f, 80.f},  // 3 Corner
}};
constexpr std::array<const char*, 4> kNames{"Play", "Chars", "Sett", "Corner"};

std::string Land(size_t from, MoveDirection direction) {
    std::array<Rect, 3> others{};
    std::array<size_t, 3> index{};
    size_t n = 0;
    for (size_t i = 0; i < kLayout.size(); ++i) {
        if (i == from) continue;
        others[n] = kLayout[i];
        index[n++] = i;
    }
    const std::optional<size_t> next = SpatialNavigation::Next(kLayout[from], direction, others);
    return next ? kNames[index[*next]] : "nothing";
}

struct Move {
    size_t from;
    MoveDirection direction;
    const char* lands;
    const char* why;
};

TEST(SpatialNavigation, MovesLandOnTheNearestButtonInThatDirection) {
    const Move moves[] = {
        {0, MoveDirection::Down, "Chars", "both below, Chars's centre a hair nearer the line"},
        {1, MoveDirection::Right, "Sett", "wholly to the right beats Play, nearer but overlapping"},
        {2, MoveDirection::Left, "Chars", "the only one wholly to the left"},
        {1, MoveDirection::Up, "Play", "straight above"},
        {2, MoveDirection::Up, "Play", "right above beats the far corner"},
        {0, MoveDirection::Up, "Corner", "the only one above"},
        {0, MoveDirection::Right, "Corner", "wholly to the right comes before Sett, below and overlapping"},
        {3, MoveDirection::Down, "Sett", "a step sideways weighs double: Sett before Play"},
        {3, MoveDirection::Left, "Play", "Play's centre is nearer than Chars's"},
        {1, MoveDirection::Left, "nothing", "the left edge"},
        {1, MoveDirection::Down, "nothing", "the bottom row"},
        {3, MoveDirection::Right, "nothing", "the right edge"},
        {2, MoveDirection::Right, "Corner", "wholly to the right, however far up"},
    };
    for (const Move& m : moves) {
        EXPECT_EQ(Land(m.from, m.direction), m.lands) << "from " << kNames[m.from] << ": " << m.why;
    }
}

TEST(SpatialNavigation, OnlyWhatLiesAheadCounts) {
    // Side by side: moving up or down from one never lands on the other.
    const std::array<Rect, 1> right{{{300.f, 0.f, 100.f, 100.f}}};
    const Rect left{0.f, 0.f, 100.f, 100.f};
    EXPECT_FALSE(SpatialNavigation::Next(left, MoveDirection::Up, right));
    EXPECT_FALSE(SpatialNavigation::Next(left, MoveDirection::Down, right));
    EXPECT_EQ(SpatialNavigation::Next(left, MoveDirection::Right, right), 0u);
    EXPECT_FALSE(SpatialNavigation::Next(left, MoveDirection::Right, {}));

    // Overlapping the move's leading edge: within 45 degrees of the line it counts, beyond
    // it (the last button of a row, with a button high above) it does not.
    const Rect from{0.f, 0.f, 200.f, 100.f};
    const std::array<Rect, 1> near{{{150.f, 120.f, 200.f, 100.f}}};
    const std::array<Rect, 1> far{{{150.f, 400.f, 200.f, 100.f}}};
    EXPECT_EQ(SpatialNavigation::Next(from, MoveDirection::Right, near), 0u);
    EXPECT_FALSE(SpatialNavigation::Next(from, MoveDirection::Right, far));
}

TEST(SpatialNavigation, TheFirstButtonIsTheTopRowsLeftmost) {
    EXPECT_EQ(SpatialNavigation::First(kLayout), 3u) << "Corner's top is highest";
    // Three cards in a row whose tops differ by less than the tolerance: the leftmost.
    const std::array<Rect, 3> cards{
        {{700.f, 100.f, 200.f, 300.f}, {100.f, 95.f, 200.f, 300.f}, {400.f, 100.f, 200.f, 302.f}}};
    EXPECT_EQ(SpatialNavigation::First(cards), 1u);
    EXPECT_FALSE(SpatialNavigation::First({}));
}

}  // namespace
