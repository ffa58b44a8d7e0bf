// Base of everything the UI draws (Image, Text): colour, whether the pointer raycast can hit
// it, and the material it draws with ("" is the default one; kGreyMaterial greys it out). A
// tween fades a graphic through its colour's alpha. An object carries at most one graphic.
// Depends on Component, TweenTargets and RectTransform (added when missing).
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/TweenTargets.h"

namespace Engine
{

class RectTransform;

class Graphic : public Component, public IAlphaTarget
{
public:
    static constexpr const char* kGreyMaterial = "UI/Gray";

    void VisitFields(FieldVisitor& v) override;

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float GetAlpha() const override { return m_Color.a; }
    void SetAlpha(float alpha) override { m_Color.a = Mathf::Clamp01(alpha); }
    bool IsRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
    const std::string& GetMaterial() const { return m_Material; }
    void SetMaterial(std::string material) { m_Material = std::move(material); }
    bool IsGrey() const { return m_Material == kGreyMaterial; }
    // Puts the grey material on, or takes any material off.
    void SetGrey(bool grey) { m_Material = grey ? kGreyMaterial : ""; }

    RectTransform& GetRectTransform() const;

protected:
    void Awake() override;

private:
    Color m_Color = Color::White();
    bool m_RaycastTarget = true;
    std::string m_Material;
};

}  // namespace Engine
