/*
 * Implements the parts common to UI graphics: field visiting, switching between default, grey and
 * named materials, and access to the RectTransform the object needs.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine
{

bool Graphic::IsSupportedShader(std::string_view shader)
{
    return shader == kGreyMaterial || shader == kRoundRectMaterial;
}

const std::shared_ptr<Material>& Graphic::GetSharedGreyMaterial()
{
    static const std::shared_ptr<Material> grey = std::make_shared<Material>(kGreyMaterial);
    return grey;
}

void Graphic::VisitFields(FieldVisitor& v)
{
    v.Field("color", m_Color);
    v.Field("raycastTarget", m_RaycastTarget);
    std::string material = GetMaterialName();
    v.Field("material", material);
    // The material is replaced only when the visitor changed the name, so a visitor that merely
    // reads leaves the current Material object in place. A new name other than grey gets a
    // Material of its own.
    if (material != GetMaterialName())
    {
        if (material.empty())
            m_Material.reset();
        else if (material == kGreyMaterial)
            m_Material = GetSharedGreyMaterial();
        else
            m_Material = std::make_shared<Material>(std::move(material));
    }
}

const std::string& Graphic::GetMaterialName() const
{
    // The result is a reference, so the case without a material needs a string that outlives the
    // call.
    static const std::string none;
    return m_Material ? m_Material->GetName() : none;
}

void Graphic::SetGrey(bool grey)
{
    if (grey)
        m_Material = GetSharedGreyMaterial();
    else
        m_Material.reset();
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
