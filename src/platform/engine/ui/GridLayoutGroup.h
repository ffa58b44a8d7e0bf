// Lays its children out in cells of cellSize, `spacing` apart, filling rows first
// (startAxis Horizontal) or columns first from startCorner. The number of columns is fixed by
// constraint FixedColumnCount, derived from a fixed row count with FixedRowCount, or with
// Flexible as many as fit the padded width (at least one). Children are sized to the cell.
// Depends on LayoutGroup.
#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace Engine
{

class GridLayoutGroup final : public LayoutGroup
{
    MIROVA_COMPONENT(GridLayoutGroup)

public:
    enum class Corner
    {
        UpperLeft,
        UpperRight,
        LowerLeft,
        LowerRight,
    };
    enum class Constraint
    {
        Flexible,
        FixedColumnCount,
        FixedRowCount,
    };

    void VisitFields(FieldVisitor& v) override;

    Vector2 GetCellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size) { SetProperty(m_CellSize, size); }
    Vector2 GetSpacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing) { SetProperty(m_Spacing, spacing); }
    Corner GetStartCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner corner) { SetProperty(m_StartCorner, corner); }
    Axis GetStartAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis axis) { SetProperty(m_StartAxis, axis); }
    Constraint GetConstraint() const { return m_Constraint; }
    int GetConstraintCount() const { return m_ConstraintCount; }
    // The count is at least 1.
    void SetConstraint(Constraint constraint, int count = 2);

    Vector2 CalculatePreferredSize(std::span<const LayoutChild> children, Vector2 ownSize) const override;
    void ArrangeChildren(std::span<const LayoutChild> children, Vector2 ownSize) const override;

private:
    // Columns and rows for `count` children in a group `ownSize` large.
    void GetGrid(int count, Vector2 ownSize, int& columns, int& rows) const;

    Vector2 m_CellSize{100, 100};
    Vector2 m_Spacing;
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace Engine
