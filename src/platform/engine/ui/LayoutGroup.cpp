/*
 * Supplies what the concrete groups share: loading padding and alignment, finding where an aligned
 * block starts, and writing a child's rectangle. Groups compute offsets from the top-left corner
 * with y downwards, and PlaceChild converts them.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include <vector>

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UILayout.h"

namespace Engine
{

void LayoutGroup::VisitFields(FieldVisitor& v)
{
    // [left, right, top, bottom]
    std::vector<int> padding{m_Padding.left, m_Padding.right, m_Padding.top, m_Padding.bottom};
    v.Field("padding", padding);
    if (padding.size() == 4)
        m_Padding = {padding[0], padding[1], padding[2], padding[3]};
    else
        Log::Warning(detail::DescribeComponent(*this) +
                     ": field 'padding' should list left, right, top, bottom; kept");
    detail::VisitEnumField(v, *this, "childAlignment", m_ChildAlignment, TextAnchor::LowerRight);
    UILayout::MarkDirty();
}

void LayoutGroup::Awake()
{
    RectTransform::Require(GetSceneObject());
}

// Both anchors sit at the parent's top-left, where y points up, hence the minus sign. A 100 x 40
// child at (10, 20) with pivot (0.5, 0.5) gets position (60, -40).
void LayoutGroup::PlaceChild(const LayoutChild& child, float x, float y, float width, float height)
{
    const Vector2 pivot = child.rect->GetPivot();
    child.rect->SetLayoutValues({0, 1}, {0, 1}, {width, height},
                                {x + pivot.x * width, -(y + (1 - pivot.y) * height)});
}

float LayoutGroup::GetStartOffset(Axis axis, float required, float available) const
{
    const bool horizontal = axis == Axis::Horizontal;
    const float padStart = static_cast<float>(horizontal ? m_Padding.left : m_Padding.top);
    const float inner =
        available - static_cast<float>(horizontal ? m_Padding.Horizontal() : m_Padding.Vertical());
    const float fraction =
        horizontal ? AnchorFractionX(m_ChildAlignment) : AnchorFractionFromTop(m_ChildAlignment);
    // With 200 available, padding 10 on both sides, 100 required and fraction 0.5, the offset is
    // 10 + 80 * 0.5 = 50. A block that is too long makes the difference negative and may start
    // before the padding.
    return padStart + (inner - required) * fraction;
}

}  // namespace Engine
