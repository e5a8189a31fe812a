#pragma once
// GridLayoutGroup: the children in cells of cellSize, filled row by row (startAxis
// Horizontal) or column by column from startCorner. The number of columns follows from the
// width (Flexible) or is fixed (FixedColumnCount / FixedRowCount with constraintCount).
// The block of used cells is placed by childAlignment; every child is sized to the cell.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    // Authored
    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{0.f, 0.f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayout() override;

protected:
    std::vector<Placement> ComputePlacements() const override;

private:
    // Cells that fit along an axis of the current rectangle (at least 1).
    int CellsThatFit(int axis) const;
    float BlockSize(int axis, int cells) const;
};

}  // namespace engine
