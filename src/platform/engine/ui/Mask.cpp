/*
 * Hands the mask's single setting to a field visitor by name.
 */
#include "platform/engine/ui/Mask.h"

#include "platform/engine/FieldVisitor.h"

namespace Engine
{

void Mask::VisitFields(FieldVisitor& v)
{
    v.Field("showMaskGraphic", m_ShowMaskGraphic);
}

}  // namespace Engine
