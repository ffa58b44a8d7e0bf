// Shared rules of the row and column groups. Children follow each other along the main axis
// `spacing` apart, in child order. With childControl on an axis the group sets the children's
// size on it (their preferred size, plus a share of spare room on the main axis by their
// flexible size, or equally with childForceExpand; the whole padded room on the cross axis
// with childForceExpand); with it off children keep their size and childForceExpand only
// spreads them out. The block is placed by childAlignment. All four switches default to off.
// Depends on LayoutGroup.
#pragma once

#include "platform/engine/ui/LayoutGroup.h"

namespace Engine
{

class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    void VisitFields(FieldVisitor& v) override;

    float GetSpacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { SetProperty(m_Spacing, spacing); }
    bool GetChildControlWidth() const { return m_ChildControl[0]; }
    bool GetChildControlHeight() const { return m_ChildControl[1]; }
    void SetChildControl(bool width, bool height);
    bool GetChildForceExpandWidth() const { return m_ChildForceExpand[0]; }
    bool GetChildForceExpandHeight() const { return m_ChildForceExpand[1]; }
    void SetChildForceExpand(bool width, bool height);

    Vector2 CalculatePreferredSize(std::span<const LayoutChild> children, Vector2 ownSize) const override;
    void ArrangeChildren(std::span<const LayoutChild> children, Vector2 ownSize) const override;

protected:
    virtual Axis GetMainAxis() const = 0;

private:
    float m_Spacing = 0;
    bool m_ChildControl[2] = {false, false};
    bool m_ChildForceExpand[2] = {false, false};
};

}  // namespace Engine
