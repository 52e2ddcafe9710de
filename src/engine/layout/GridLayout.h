#pragma once

#include "engine/core/Math.h"
#include "engine/layout/LayoutGroup.h"

namespace Engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
// How many columns or rows: as many as fit the group's width (or height), or a fixed number.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of one size, row by row (or column by column) from a start corner, `spacing` apart.
// Every child is given the cell's size.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing);
    GridCorner StartCorner() const { return corner_; }
    void SetStartCorner(GridCorner corner);
    GridAxis StartAxis() const { return startAxis_; }
    void SetStartAxis(GridAxis axis);
    GridConstraint Constraint() const { return constraint_; }
    int ConstraintCount() const { return constraintCount_; }
    // A count below 1 is refused.
    void SetConstraint(GridConstraint constraint, int count = 2);

    void SetLayoutAlong(int axis) override;

protected:
    AxisSizes calculateAlong(int axis, uint64_t pass) override;

private:
    // Columns and rows the cells are spread over.
    void cellCounts(int children, int& columns, int& rows) const;
    float extent(int axis, int cells) const;

    Vec2 cellSize_{100.0f, 100.0f};
    Vec2 spacing_{};
    GridCorner corner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Engine
