// Base of everything the UI draws (Image, Text): colour, whether the pointer raycast can hit
// it, and the material it draws with (none is the default one). The renderer knows two UI
// shaders by material name: kGreyMaterial greys the graphic out (one material shared by every
// grey graphic), kRoundRectMaterial rounds an image's corners by its "_RoundRadius" (in the
// units of its "_Width" and "_Height", the element's size). A tween fades a graphic through its
// colour's alpha. An object carries at most one graphic.
// Depends on Component, Material, TweenTargets and RectTransform (added when missing).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TweenTargets.h"

namespace Engine
{

class Material;
class RectTransform;

class Graphic : public Component, public IAlphaTarget
{
public:
    static constexpr const char* kGreyMaterial = "UI/Gray";
    static constexpr const char* kRoundRectMaterial = "UI/RoundRect";
    // Whether the renderer draws materials of that shader name.
    static bool IsSupportedShader(std::string_view shader);
    // The grey material every grey graphic shares, made on first use.
    static const std::shared_ptr<Material>& GetSharedGreyMaterial();

    // "material" reads and writes the material's name: a template names a shader.
    void VisitFields(FieldVisitor& v) override;

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float GetAlpha() const override { return m_Color.a; }
    void SetAlpha(float alpha) override { m_Color.a = Mathf::Clamp01(alpha); }
    bool IsRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
    // Null: the default material.
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
    // The material's name; empty without one.
    const std::string& GetMaterialName() const;
    bool IsGrey() const { return GetMaterialName() == kGreyMaterial; }
    // Puts the shared grey material on, or takes any material off.
    void SetGrey(bool grey);

    RectTransform& GetRectTransform() const;

protected:
    void Awake() override;

private:
    Color m_Color = Color::White();
    bool m_RaycastTarget = true;
    std::shared_ptr<Material> m_Material;
};

}  // namespace Engine
