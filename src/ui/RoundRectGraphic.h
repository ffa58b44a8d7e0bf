// RoundRectGraphic: rounds the corners of its element's image. When it starts it gives the
// graphic a material of its own made from `shader` (Graphic::kRoundRectMaterial; none, logged,
// when the shader is missing or the renderer does not know it) with the floats "_Width" and
// "_Height" (the element's size, kept up to date when it is resized) and "_RoundRadius"
// (`cornerArea`, canvas units). The material is never part of a template or a copy.
// Depends on the engine's Graphic and Material.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine
{
class Material;
}

namespace Mirova
{

class RoundRectGraphic final : public Engine::Component
{
    MIROVA_COMPONENT(RoundRectGraphic)

public:
    std::string shader;
    float cornerArea = 0;

    void VisitFields(Engine::FieldVisitor& v) override;
    // Null when the shader was missing or unsupported, or before Start.
    const std::shared_ptr<Engine::Material>& GetMaterial() const { return m_Material; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::shared_ptr<Engine::Material> m_Material;
    Engine::Vector2 m_Size{-1, -1};  // the size last written into the material
};

}  // namespace Mirova
