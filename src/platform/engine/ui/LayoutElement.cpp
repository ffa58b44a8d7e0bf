/*
 * Exposes the per-axis sizes as separate width and height fields, then marks the layout dirty
 * itself, because visiting fields does not go through SetProperty.
 */
#include "platform/engine/ui/LayoutElement.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/ui/UILayout.h"

namespace Engine
{

void LayoutElement::VisitFields(FieldVisitor& v)
{
    v.Field("ignoreLayout", m_IgnoreLayout);
    v.Field("preferredWidth", m_Preferred.x);
    v.Field("preferredHeight", m_Preferred.y);
    v.Field("minWidth", m_Min.x);
    v.Field("minHeight", m_Min.y);
    v.Field("flexibleWidth", m_Flexible.x);
    v.Field("flexibleHeight", m_Flexible.y);
    UILayout::MarkDirty();
}

}  // namespace Engine
