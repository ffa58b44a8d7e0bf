// Draws the text or image of its object a second time behind it, offset by effectDistance in
// the four diagonal directions, in effectColor: an outline. With useGraphicAlpha the outline
// fades with the graphic. Read by the renderer. Depends on Component.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine
{

class Outline final : public Component
{
    MIROVA_COMPONENT(Outline)

public:
    void VisitFields(FieldVisitor& v) override;

    Color GetEffectColor() const { return m_EffectColor; }
    void SetEffectColor(Color color) { m_EffectColor = color; }
    Vector2 GetEffectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(Vector2 distance) { m_EffectDistance = distance; }
    bool GetUseGraphicAlpha() const { return m_UseGraphicAlpha; }
    void SetUseGraphicAlpha(bool value) { m_UseGraphicAlpha = value; }

private:
    Color m_EffectColor{0, 0, 0, 0.5f};
    Vector2 m_EffectDistance{1, -1};
    bool m_UseGraphicAlpha = true;
};

}  // namespace Engine
