#include "platform/engine/ui/Graphic.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine
{

void Graphic::VisitFields(FieldVisitor& v)
{
    v.Field("color", m_Color);
    v.Field("raycastTarget", m_RaycastTarget);
    v.Field("material", m_Material);
}

void Graphic::Awake()
{
    RectTransform::Require(GetSceneObject());
}

RectTransform& Graphic::GetRectTransform() const
{
    return RectTransform::Require(GetSceneObject());
}

}  // namespace Engine
