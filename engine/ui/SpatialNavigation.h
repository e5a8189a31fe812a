#pragma once
// SpatialNavigation: which control a move of the focus lands on. The controls are screen
// rectangles; a move goes to the nearest one that lies in the chosen direction, where a
// control straight ahead beats one that is nearer but off to the side.
#include <optional>
#include <span>

#include "engine/ui/Rect.h"

namespace engine {

enum class MoveDirection { Up, Down, Left, Right };

class SpatialNavigation {
public:
    SpatialNavigation() = delete;

    // Each step sideways (the gap between the two rectangles across the direction of the
    // move, zero when they overlap there) counts this many times a step ahead.
    static constexpr float kSidewaysWeight = 2.f;

    // The index of the candidate a move from `from` in `direction` lands on. Candidates lie
    // ahead when their centre does; those wholly beyond from's leading edge come first, and
    // only when there is none do the ones that overlap it along the move (a button up and
    // to the side) count, and those only within 45 degrees of the line of the move. Among them the lowest
    // score wins: the gap ahead between the two rectangles plus kSidewaysWeight times the gap sideways, a tie
    // going to the one whose centre is nearer the line of the move, then to the earlier one. Nothing when
    // none lies ahead.
    static std::optional<size_t> Next(const Rect& from, MoveDirection direction,
                                      std::span<const Rect> candidates);
    // Where focus starts on a screen: the candidate first in reading order, top row first (rows
    // by their top edge, within kRowTolerance pixels), left first within a row.
    static std::optional<size_t> First(std::span<const Rect> candidates);

    static constexpr float kRowTolerance = 8.f;
};

}  // namespace engine
