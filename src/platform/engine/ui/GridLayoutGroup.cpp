/*
 * Turns a child count and the group's size into columns and rows, then into a preferred size or a
 * position for each child. GetGrid makes that decision for both CalculatePreferredSize and
 * ArrangeChildren, so measuring and placing agree when given the same size. The constraint count
 * is kept at 1 or more wherever it is set, because GetGrid divides by it.
 */
#include "platform/engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FieldVisitor.h"

namespace Engine
{
namespace
{
// Rounds up for positive values: 7 children in lines of 3 give (7 + 3 - 1) / 3 = 3 lines.
int CeilDiv(int a, int b)
{
    return (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::VisitFields(FieldVisitor& v)
{
    LayoutGroup::VisitFields(v);
    v.Field("cellSize", m_CellSize);
    v.Field("spacing", m_Spacing);
    detail::VisitEnumField(v, *this, "startCorner", m_StartCorner, Corner::LowerRight);
    detail::VisitEnumField(v, *this, "startAxis", m_StartAxis, Axis::Vertical);
    detail::VisitEnumField(v, *this, "constraint", m_Constraint, Constraint::FixedRowCount);
    v.Field("constraintCount", m_ConstraintCount);
    // A visited value of 0 or less would otherwise reach CeilDiv as its divisor.
    m_ConstraintCount = std::max(1, m_ConstraintCount);
}

void GridLayoutGroup::SetConstraint(Constraint constraint, int count)
{
    m_Constraint = constraint;
    SetProperty(m_ConstraintCount, std::max(1, count));
}

void GridLayoutGroup::GetGrid(int count, Vector2 ownSize, int& columns, int& rows) const
{
    count = std::max(count, 1);
    if (m_Constraint == Constraint::FixedColumnCount)
    {
        columns = m_ConstraintCount;
        rows = CeilDiv(count, columns);
        return;
    }
    if (m_Constraint == Constraint::FixedRowCount)
    {
        rows = m_ConstraintCount;
        columns = CeilDiv(count, rows);
        return;
    }
    const RectOffset pad = GetPadding();
    const Vector2 inner =
        ownSize - Vector2{static_cast<float>(pad.Horizontal()), static_cast<float>(pad.Vertical())};
    // n cells need n * cell + (n - 1) * gap, so one gap is added to the room before dividing. Room
    // 320, cell 100 and gap 10 give 330 / 110 = 3; room 319 gives 2. The 0.001 keeps float
    // rounding from losing a cell that fits exactly. A cell plus gap of 0 or less gives 1 instead
    // of a bad division.
    auto fit = [](float room, float cell, float gap)
    {
        return cell + gap <= 0
                   ? 1
                   : std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
    };
    if (m_StartAxis == Axis::Horizontal)
    {
        // Capped at the child count, so 2 children in room for 5 make 2 columns.
        columns = std::min(fit(inner.x, m_CellSize.x, m_Spacing.x), count);
        rows = CeilDiv(count, columns);
    }
    else
    {
        rows = std::min(fit(inner.y, m_CellSize.y, m_Spacing.y), count);
        columns = CeilDiv(count, rows);
    }
}

Vector2 GridLayoutGroup::CalculatePreferredSize(std::span<const LayoutChild> children, Vector2 ownSize) const
{
    const RectOffset pad = GetPadding();
    Vector2 out{static_cast<float>(pad.Horizontal()), static_cast<float>(pad.Vertical())};
    if (children.empty())
        return out;
    int columns = 1, rows = 1;
    GetGrid(static_cast<int>(children.size()), ownSize, columns, rows);
    // There is one gap fewer than cells: 3 columns of 100 with spacing 10 add 320 to the padding.
    out.x += static_cast<float>(columns) * m_CellSize.x + static_cast<float>(columns - 1) * m_Spacing.x;
    out.y += static_cast<float>(rows) * m_CellSize.y + static_cast<float>(rows - 1) * m_Spacing.y;
    return out;
}

void GridLayoutGroup::ArrangeChildren(std::span<const LayoutChild> children, Vector2 ownSize) const
{
    if (children.empty())
        return;
    const int count = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    GetGrid(count, ownSize, columns, rows);
    const bool rowsFirst = m_StartAxis == Axis::Horizontal;
    const int perLine = rowsFirst ? columns : rows;
    // A grid with fewer children than a line holds is only as wide (or tall) as they are.
    const int usedColumns = rowsFirst ? std::min(columns, count) : columns;
    const int usedRows = rowsFirst ? rows : std::min(rows, count);
    // Distance between the starts of neighbouring cells.
    const Vector2 step = m_CellSize + m_Spacing;
    const float requiredX =
        static_cast<float>(usedColumns) * m_CellSize.x + static_cast<float>(usedColumns - 1) * m_Spacing.x;
    const float requiredY =
        static_cast<float>(usedRows) * m_CellSize.y + static_cast<float>(usedRows - 1) * m_Spacing.y;
    const float startX = GetStartOffset(Axis::Horizontal, requiredX, ownSize.x);
    const float startY = GetStartOffset(Axis::Vertical, requiredY, ownSize.y);
    const bool fromRight = m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight;
    const bool fromBottom = m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i)
    {
        // With 3 columns filled row by row, child 4 lands in column 1 of row 1; filled column by
        // column with 3 rows, it is the same pair swapped.
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // Starting at the right or bottom mirrors the index within the used cells: with 3 used
        // columns, column 0 becomes 2 and column 1 stays.
        if (fromRight)
            column = usedColumns - 1 - column;
        if (fromBottom)
            row = usedRows - 1 - row;
        PlaceChild(children[i], startX + static_cast<float>(column) * step.x,
                   startY + static_cast<float>(row) * step.y, m_CellSize.x, m_CellSize.y);
    }
}

}  // namespace Engine
