/*
 * Works out how many columns and rows the equal cells need, reports the resulting size and places
 * the children. Calculation and placement share the child list the base class keeps for the round.
 * The horizontal layout call only hands out child sizes; the vertical one counts cells, aligns the
 * occupied block and sets positions. An accepted setting asks for a new layout, except a cell size
 * or spacing equal to the one held.
 */
#include "engine/layout/GridLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/layout/LayoutPass.h"
#include "engine/scene/LayoutRect.h"

namespace Engine {
namespace {

// Rounds up so a partly filled line still counts: 7 children over 3 columns give (7 + 2) / 3 = 3
// rows.
int ceilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

float along(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void GridLayout::SetCellSize(Vec2 size) {
    if (refuse("a cell size", size.x) || refuse("a cell size", size.y) || size == cellSize_) {
        return;
    }
    cellSize_ = size;
    SetDirty();
}

void GridLayout::SetSpacing(Vec2 spacing) {
    if (refuse("spacing", spacing.x) || refuse("spacing", spacing.y) || spacing == spacing_) {
        return;
    }
    spacing_ = spacing;
    SetDirty();
}

void GridLayout::SetStartCorner(GridCorner corner) {
    corner_ = corner;
    SetDirty();
}

void GridLayout::SetStartAxis(GridAxis axis) {
    startAxis_ = axis;
    SetDirty();
}

void GridLayout::SetConstraint(GridConstraint constraint, int count) {
    // The count is used as a divisor later, so it must stay at least 1; a refused call keeps the
    // old constraint too.
    if (count < 1) {
        Log::Error("A grid needs at least one column or row");
        return;
    }
    constraint_ = constraint;
    constraintCount_ = count;
    SetDirty();
}

// Each cell brings one spacing and the last is taken off again: 3 cells of 100 spaced 10 without
// padding give 110 * 3 - 10 = 320.
float GridLayout::extent(int axis, int cells) const {
    return Padding().Along(axis) +
           (along(cellSize_, axis) + along(spacing_, axis)) * static_cast<float>(cells) -
           along(spacing_, axis);
}

AxisSizes GridLayout::calculateAlong(int axis, uint64_t pass) {
    int count = static_cast<int>(children(pass).size());
    int minCells = 1;
    int preferredCells = 1;
    if (axis == 0) {
        if (constraint_ == GridConstraint::FixedColumnCount) {
            minCells = preferredCells = constraintCount_;
        } else if (constraint_ == GridConstraint::FixedRowCount) {
            minCells = preferredCells = ceilDiv(count, constraintCount_);
        } else {
            // A flexible grid prefers a near square, whatever its height: 10 children ask for
            // ceil(3.16) = 4 columns, with one column as the minimum.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        return {extent(0, minCells), extent(0, preferredCells), -1.0f};
    }
    if (constraint_ == GridConstraint::FixedColumnCount) {
        minCells = ceilDiv(count, constraintCount_);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        minCells = constraintCount_;
    } else {
        // The width is set by now and decides the rows. The added spacing makes up for the gap the
        // last cell lacks: width 320 gives 330.001 / 110, so 3 columns. The 0.001 keeps rounding
        // from losing a column that fits exactly.
        float step = cellSize_.x + spacing_.x;
        int fit = step <= 0.0f ? count
                               : static_cast<int>(std::floor(
                                     (sizeAlong(0) - Padding().Along(0) + spacing_.x + 0.001f) / step));
        minCells = ceilDiv(count, std::max(1, fit));
    }
    float height = extent(1, minCells);
    return {height, height, -1.0f};
}

void GridLayout::cellCounts(int count, int& columns, int& rows) const {
    columns = 1;
    rows = 1;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        columns = constraintCount_;
        // Stays at 1 without children, as a line length of 0 would break the divisions in
        // SetLayoutAlong.
        rows = std::max(1, ceilDiv(count, columns));
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = constraintCount_;
        columns = std::max(1, ceilDiv(count, rows));
    } else {
        auto fit = [this](int axis) {
            float step = along(cellSize_, axis) + along(spacing_, axis);
            if (step <= 0.0f) {
                return INT_MAX;
            }
            float room = sizeAlong(axis) - Padding().Along(axis) + along(spacing_, axis) + 0.001f;
            return std::max(1, static_cast<int>(std::floor(room / step)));
        };
        columns = fit(0);
        rows = fit(1);
    }
}

// Sizes are given along the horizontal axis, places along the vertical one, when both sizes are known.
void GridLayout::SetLayoutAlong(int axis) {
    const auto& kids = children(LayoutPass::CurrentPass());
    int count = static_cast<int>(kids.size());
    if (axis == 0) {
        for (LayoutRect* child : kids) {
            child->DriveSizeAlong(0, cellSize_.x);
            child->DriveSizeAlong(1, cellSize_.y);
        }
        return;
    }
    int columns = 0;
    int rows = 0;
    cellCounts(count, columns, rows);
    bool rowFirst = startAxis_ == GridAxis::Horizontal;
    int perLine = rowFirst ? columns : rows;
    // Alignment and mirroring go by occupied lines: 2 children in 4 columns use 2, so centring
    // leaves the empty cells out.
    int usedColumns = rowFirst ? std::clamp(columns, 1, std::max(1, count))
                               : std::clamp(columns, 1, std::max(1, ceilDiv(count, perLine)));
    int usedRows = rowFirst ? std::clamp(rows, 1, std::max(1, ceilDiv(count, perLine)))
                            : std::clamp(rows, 1, std::max(1, count));
    float startX = startOffset(0, extent(0, usedColumns) - Padding().Along(0));
    float startY = startOffset(1, extent(1, usedRows) - Padding().Along(1));
    int cornerIndex = static_cast<int>(corner_);
    for (int i = 0; i < count; ++i) {
        int column = rowFirst ? i % perLine : i / perLine;
        int row = rowFirst ? i / perLine : i % perLine;
        // Relies on the order of GridCorner: odd values start at the right, 2 and 3 at the bottom.
        // With 3 used columns, column 0 becomes 2.
        if (cornerIndex % 2 == 1) {
            column = usedColumns - 1 - column;
        }
        if (cornerIndex / 2 == 1) {
            row = usedRows - 1 - row;
        }
        LayoutRect* child = kids[static_cast<size_t>(i)];
        child->DriveAlong(0, startX + (cellSize_.x + spacing_.x) * static_cast<float>(column), cellSize_.x);
        child->DriveAlong(1, startY + (cellSize_.y + spacing_.y) * static_cast<float>(row), cellSize_.y);
    }
}

}  // namespace Engine
