#include "engine/ui/SpatialNavigation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The gap between [aMin, aMax] and [bMin, bMax]; zero when they overlap.
float Gap(float aMin, float aMax, float bMin, float bMax) {
    return std::max({0.f, bMin - aMax, aMin - bMax});
}

// Centres closer than this along the move count as level: no step ahead at all.
constexpr float kAheadEpsilon = 0.5f;

// How a candidate compares: wholly ahead before overlapping, then by score, then by offset.
struct Standing {
    bool overlapping = false;
    float score = 0.f;
    float offset = 0.f;
    bool operator<(const Standing& other) const {
        if (overlapping != other.overlapping) return !overlapping;
        if (score != other.score) return score < other.score;
        return offset < other.offset;
    }
};

// The interval of a rectangle along the move and across it, in the move's own frame, where
// the move goes towards +infinity.
struct Span {
    float min, max;
};

Span Along(const Rect& r, MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Right: return {r.x, r.xMax()};
        case MoveDirection::Left: return {-r.xMax(), -r.x};
        case MoveDirection::Up: return {r.y, r.yMax()};
        case MoveDirection::Down: return {-r.yMax(), -r.y};
    }
    return {0.f, 0.f};
}

Span Across(const Rect& r, MoveDirection direction) {
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    return horizontal ? Span{r.y, r.yMax()} : Span{r.x, r.xMax()};
}

float Middle(Span s) { return (s.min + s.max) * 0.5f; }

}  // namespace

std::optional<size_t> SpatialNavigation::Next(const Rect& from, MoveDirection direction,
                                              std::span<const Rect> candidates) {
    const Span fromAlong = Along(from, direction);
    const Span fromAcross = Across(from, direction);
    std::optional<size_t> best;
    Standing bestStanding;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Span along = Along(candidates[i], direction);
        const Span across = Across(candidates[i], direction);
        if (Middle(along) - Middle(fromAlong) <= kAheadEpsilon) continue;
        const float offset = std::abs(Middle(across) - Middle(fromAcross));
        const bool overlapping = along.min < fromAlong.max;
        // One that overlaps along the move counts only within 45 degrees of its line.
        if (overlapping && offset > Middle(along) - Middle(fromAlong)) continue;
        const float ahead = std::max(0.f, along.min - fromAlong.max);
        const float sideways = Gap(fromAcross.min, fromAcross.max, across.min, across.max);
        const Standing standing{overlapping, ahead + kSidewaysWeight * sideways, offset};
        if (!best || standing < bestStanding) {
            best = i;
            bestStanding = standing;
        }
    }
    return best;
}

std::optional<size_t> SpatialNavigation::First(std::span<const Rect> candidates) {
    std::optional<size_t> best;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!best) {
            best = i;
            continue;
        }
        const Rect& c = candidates[i];
        const Rect& b = candidates[*best];
        const bool higherRow = c.yMax() > b.yMax() + kRowTolerance;
        const bool sameRow = std::abs(c.yMax() - b.yMax()) <= kRowTolerance;
        if (higherRow || (sameRow && c.x < b.x)) best = i;
    }
    return best;
}

}  // namespace engine
