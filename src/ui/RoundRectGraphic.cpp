/*
 * Start builds one material and hands it to the element's graphic, and LateUpdate then feeds it
 * the element's size. A null m_Material marks a failed start and turns LateUpdate into a no-op.
 */
#include "ui/RoundRectGraphic.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace Mirova
{

void RoundRectGraphic::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("shader", shader);
    v.Field("cornerArea", cornerArea);
}

void RoundRectGraphic::Start()
{
    auto* graphic = GetSceneObject().GetComponent<Engine::Graphic>();
    if (!graphic)
    {
        Engine::Log::Warning("RoundRectGraphic '" + GetSceneObject().GetName() +
                             "': the element has no graphic.");
        return;
    }
    // Another shader is refused even if the renderer supports it, since the floats written here
    // belong to this material.
    if (shader != Engine::Graphic::kRoundRectMaterial || !Engine::Graphic::IsSupportedShader(shader))
    {
        Engine::Log::Warning("RoundRectGraphic '" + GetSceneObject().GetName() + "': the shader '" + shader +
                             "' is missing or unsupported; the corners stay square.");
        return;
    }
    m_Material = std::make_shared<Engine::Material>(shader);
    m_Material->SetFloat("_RoundRadius", cornerArea);
    graphic->SetMaterial(m_Material);
    // Writes the size at once; m_Size starts at {-1, -1}, so even a zero size differs and reaches
    // the material.
    LateUpdate();
}

void RoundRectGraphic::LateUpdate()
{
    if (!m_Material)
        return;
    const auto* rect = GetSceneObject().GetComponent<Engine::RectTransform>();
    const Engine::Vector2 size = rect ? rect->GetSize() : Engine::Vector2{};
    if (size == m_Size)
        return;
    m_Size = size;
    m_Material->SetFloat("_Width", size.x);
    m_Material->SetFloat("_Height", size.y);
}

}  // namespace Mirova
