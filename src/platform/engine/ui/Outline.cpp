/*
 * Hands the outline's colour, offset and alpha switch to a field visitor by name.
 */
#include "platform/engine/ui/Outline.h"

#include "platform/engine/FieldVisitor.h"

namespace Engine
{

void Outline::VisitFields(FieldVisitor& v)
{
    v.Field("effectColor", m_EffectColor);
    v.Field("effectDistance", m_EffectDistance);
    v.Field("useGraphicAlpha", m_UseGraphicAlpha);
}

}  // namespace Engine
