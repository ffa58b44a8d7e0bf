// UIEffectRenderer: its template field.
#include "ui/UIEffectRenderer.h"

#include "platform/engine/FieldVisitor.h"

namespace Mirova
{

void UIEffectRenderer::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("sortingOrder", m_SortingOrder);
}

}  // namespace Mirova
