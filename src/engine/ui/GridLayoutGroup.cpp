/*
 * Reports the grid's size per axis, then places the children in equal cells. The horizontal steps
 * come before the vertical ones, because a flexible grid's row count depends on the width it was
 * given. Positions on both axes are set in SetLayoutVertical, when both dimensions are known.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Rounds up, so a part-filled line counts: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

// How many cells of `cell` with `spacing` fit in `available`; a small tolerance keeps an
// exact fit from losing a cell to rounding.
int CellsThatFit(float available, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // The last cell has no gap after it, so one spacing is added to the room: 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The result is at least 1, even if no cell fits.
    return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int n = static_cast<int>(children().size());
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, std::max(1, constraintCount));
    } else {
        // A flexible grid can shrink to one column but prefers to be about square: 10 children ask
        // for 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    auto width = [&](int columns) { return Padding(0) + (cellSize.x + spacing.x) * columns - spacing.x; };
    SetTotals(0, width(minColumns), width(preferredColumns), -1);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(children().size());
    int rows;
    if (constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(n, std::max(1, constraintCount));
    else if (constraint == Constraint::FixedRowCount)
        rows = std::max(1, constraintCount);
    else
        rows = CeilDiv(n, CellsThatFit(rect().rect().width - Padding(0), cellSize.x, spacing.x));
    const float height = Padding(1) + (cellSize.y + spacing.y) * rows - spacing.y;
    SetTotals(1, height, height, -1);
}

// Sets widths only; the x positions wait for SetLayoutVertical.
void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : children())
        child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, cellSize.x);
}

void GridLayoutGroup::SetLayoutVertical() {
    const int n = static_cast<int>(children().size());
    // With no children the clamps below would have an upper bound under 1, and the divisions a
    // zero divisor.
    if (n == 0) return;
    const Rect r = rect().rect();
    int columns, rows;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = CeilDiv(n, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = CeilDiv(n, rows);
    } else {
        columns = CellsThatFit(r.width - Padding(0), cellSize.x, spacing.x);
        rows = CellsThatFit(r.height - Padding(1), cellSize.y, spacing.y);
    }
    // Relies on the order of Corner: odd values are right, values from 2 up are lower. LowerLeft
    // is 2, giving 0 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, usedColumns, usedRows;
    if (startAxis == Axis::Horizontal) {
        // perMainAxis is how many children fill one line before the next begins. Five children in
        // 3 columns give 3 per line and 2 used rows, so child 4 goes to x = 1, y = 1.
        perMainAxis = std::min(columns, n);
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = std::min(rows, n);
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, CeilDiv(n, perMainAxis));
    }
    const Vec2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                        usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    const Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Starting from the right or bottom mirrors the index within the used cells: of 3 columns,
        // 0 becomes 2.
        if (cornerX == 1) x = usedColumns - 1 - x;
        if (cornerY == 1) y = usedRows - 1 - y;
        RectTransform& child = *children()[i];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace engine
