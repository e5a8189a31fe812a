/*
 * Sizes and places children in a grid of equal cells. CalculateLayout reports how much room the
 * grid asks for, and ComputePlacements gives each child its cell; both take the column and row
 * counts from the constraint. In Flexible mode CellsThatFit derives them from the group's current
 * size, so the reported height depends on the width at that moment.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounds up, so a partly filled line counts: 7 children in lines of 3 need 3 lines. A divisor of
// zero or less gives 0.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float paddingSum = axis == 0 ? padding.horizontal() : padding.vertical();
    // A row of n cells has only n - 1 gaps, so one spacing is added before dividing: 320 of room
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps an exact fit
    // from being rounded down.
    const float room = groupSize()[axis] - paddingSum + spacing[axis] + 0.001f;
    const float step = cellSize[axis] + spacing[axis];
    return step > 0.f ? std::max(1, static_cast<int>(std::floor(room / step))) : 1;
}

float GridLayoutGroup::BlockSize(int axis, int cells) const {
    return cellSize[axis] * static_cast<float>(cells) +
           spacing[axis] * static_cast<float>(std::max(cells - 1, 0));
}

void GridLayoutGroup::CalculateLayout() {
    const int count = static_cast<int>(LayoutChildren().size());
    const int fixed = std::max(constraintCount, 1);
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, fixed);
    } else {
        // Prefers a roughly square grid: 10 children ask for 4 columns, while the minimum stays at
        // 1.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    SetSizes(0, padding.horizontal() + BlockSize(0, minColumns),
             padding.horizontal() + BlockSize(0, preferredColumns), 0.f);

    int rows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, fixed);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
    } else {
        rows = CeilDiv(count, CellsThatFit(0));
    }
    const float height = padding.vertical() + BlockSize(1, rows);
    SetSizes(1, height, height, 0.f);
}

std::vector<LayoutGroup::Placement> GridLayoutGroup::ComputePlacements() const {
    const auto children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    std::vector<Placement> placements;
    // Must return early: the clamps below need an upper bound of at least 1.
    if (count == 0) return placements;

    const int fixed = std::max(constraintCount, 1);
    int columns = 1;
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(0);
        rows = CellsThatFit(1);
    }
    const bool byRow = startAxis == Axis::Horizontal;
    const int perLine = byRow ? columns : rows;
    // Counts only the columns and rows in use, so that alignment works on the visible block. Two
    // children filled by row where 4 columns fit make a block 2 columns wide.
    const int usedColumns =
        byRow ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perLine));
    const int usedRows = byRow ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);
    const Vector2 start(StartOffset(0, BlockSize(0, usedColumns)), StartOffset(1, BlockSize(1, usedRows)));
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = byRow ? i % perLine : i / perLine;
        int row = byRow ? i / perLine : i % perLine;
        // Mirrors within the used block, not the full grid: with 2 used columns the first child
        // moves from column 0 to column 1.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        Placement p;
        p.child = children[static_cast<size_t>(i)];
        p.position =
            start + Vector2(static_cast<float>(column), static_cast<float>(row)) * (cellSize + spacing);
        p.size = cellSize;
        p.controlWidth = p.controlHeight = true;
        placements.push_back(p);
    }
    return placements;
}

}  // namespace engine
