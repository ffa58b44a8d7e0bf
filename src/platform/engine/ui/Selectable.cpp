/*
 * Visits one flag as a field and works out, afresh on each call, whether the widget may respond
 * now.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Engine
{

void Selectable::VisitFields(FieldVisitor& v)
{
    v.Field("interactable", m_Interactable);
}

bool Selectable::IsInteractable() const
{
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetSceneObject());
}

}  // namespace Engine
