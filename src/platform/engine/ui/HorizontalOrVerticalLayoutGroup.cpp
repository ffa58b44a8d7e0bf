/*
 * Runs one algorithm for rows and columns by speaking only of a main and a cross axis, with
 * GetMainAxis deciding which is which. CalculatePreferredSize sums the children along the main
 * axis and takes the largest across it. ArrangeChildren makes the same sum, shares out the room
 * that is left and passes each rectangle to LayoutGroup::PlaceChild. Both must choose between
 * preferred and current size in the same way, or the reported size would not fit the arrangement.
 */
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"

namespace Engine
{
namespace
{
// The switch arrays hold width at 0 and height at 1; VisitFields and the setters rely on the same
// order.
int Index(Axis axis)
{
    return axis == Axis::Horizontal ? 0 : 1;
}
Axis Other(Axis axis)
{
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& v)
{
    LayoutGroup::VisitFields(v);
    v.Field("spacing", m_Spacing);
    v.Field("childControlWidth", m_ChildControl[0]);
    v.Field("childControlHeight", m_ChildControl[1]);
    v.Field("childForceExpandWidth", m_ChildForceExpand[0]);
    v.Field("childForceExpandHeight", m_ChildForceExpand[1]);
}

void HorizontalOrVerticalLayoutGroup::SetChildControl(bool width, bool height)
{
    // A plain write is enough here, because SetProperty on the next line marks the layout dirty
    // for both values.
    m_ChildControl[0] = width;
    SetProperty(m_ChildControl[1], height);
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height)
{
    m_ChildForceExpand[0] = width;
    SetProperty(m_ChildForceExpand[1], height);
}

Vector2 HorizontalOrVerticalLayoutGroup::CalculatePreferredSize(std::span<const LayoutChild> children,
                                                                Vector2 /*ownSize*/) const
{
    const Axis main = GetMainAxis();
    const Axis cross = Other(main);
    const RectOffset pad = GetPadding();
    float along = 0, across = 0;
    for (const LayoutChild& c : children)
    {
        // An axis the group does not control counts with the child's current size, since
        // ArrangeChildren will not resize it there.
        along += GetAxis(m_ChildControl[Index(main)] ? c.preferred : c.size, main);
        across = std::max(across, GetAxis(m_ChildControl[Index(cross)] ? c.preferred : c.size, cross));
    }
    // The size is unsigned, so without this test an empty group would wrap 0 - 1 to a huge count
    // of gaps.
    if (!children.empty())
        along += m_Spacing * static_cast<float>(children.size() - 1);
    Vector2 out;
    SetAxis(out, main, along);
    SetAxis(out, cross, across);
    return out + Vector2{static_cast<float>(pad.Horizontal()), static_cast<float>(pad.Vertical())};
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren(std::span<const LayoutChild> children,
                                                      Vector2 ownSize) const
{
    if (children.empty())
        return;
    const Axis main = GetMainAxis();
    const Axis cross = Other(main);
    const RectOffset pad = GetPadding();
    const Vector2 inner =
        ownSize - Vector2{static_cast<float>(pad.Horizontal()), static_cast<float>(pad.Vertical())};
    const bool controlMain = m_ChildControl[Index(main)], controlCross = m_ChildControl[Index(cross)];
    const bool expandMain = m_ChildForceExpand[Index(main)], expandCross = m_ChildForceExpand[Index(cross)];
    const float count = static_cast<float>(children.size());

    float total = m_Spacing * (count - 1), flexibleSum = 0;
    for (const LayoutChild& c : children)
    {
        total += GetAxis(controlMain ? c.preferred : c.size, main);
        // Taking the maximum makes a negative, unset flexible value weigh 0, while force expand
        // gives a child a weight of at least 1.
        flexibleSum += std::max(GetAxis(c.flexible, main), expandMain ? 1.0f : 0.0f);
    }
    // Children that need more than the padded room are not shrunk: spare stays 0 and the block
    // overflows.
    const float spare = std::max(0.0f, GetAxis(inner, main) - total);
    // With spare room to hand out, the block fills the padded room and alignment has no say.
    const bool grows = spare > 0 && (controlMain ? flexibleSum > 0 : expandMain);
    const float used = grows ? GetAxis(inner, main) : total;
    const float mainFraction = main == Axis::Horizontal ? AnchorFractionX(GetChildAlignment())
                                                        : AnchorFractionFromTop(GetChildAlignment());
    float pos = GetStartOffset(main, used, GetAxis(ownSize, main));

    for (const LayoutChild& c : children)
    {
        // With 300 of padded room, spacing 10 and controlled children preferring 50 and 100, spare
        // is 140. Flexible weights 1 and 3 add 35 and 105, so the lengths become 85 and 205 and
        // fill the 300 with the gap.
        float length = GetAxis(controlMain ? c.preferred : c.size, main);
        float slot = length;
        if (grows && controlMain)
            slot = length +=
                spare * std::max(GetAxis(c.flexible, main), expandMain ? 1.0f : 0.0f) / flexibleSum;
        else if (grows)
            slot = length + spare / count;
        // Slot and length differ only when uncontrolled children are spread out. A slot 20 longer
        // than its child, at a fraction of 0.5, moves the child 10 into it.
        const float mainAt = pos + (slot - length) * mainFraction;
        pos += slot + m_Spacing;

        float breadth = GetAxis(c.size, cross);
        // Across the main axis nothing is shared: a flexible or force-expanded child takes the
        // whole padded breadth, another its preferred one.
        if (controlCross)
            breadth = (expandCross || GetAxis(c.flexible, cross) > 0) ? GetAxis(inner, cross)
                                                                      : GetAxis(c.preferred, cross);
        const float crossAt = GetStartOffset(cross, breadth, GetAxis(ownSize, cross));

        if (main == Axis::Horizontal)
            PlaceChild(c, mainAt, crossAt, length, breadth);
        else
            PlaceChild(c, crossAt, mainAt, breadth, length);
    }
}

}  // namespace Engine
