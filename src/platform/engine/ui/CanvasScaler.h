// How a root canvas maps its reference resolution onto the screen. The scale factor blends
// the width ratio and the height ratio logarithmically: matchWidthOrHeight 0 follows the width
// only, 1 the height only. The default (720 x 1280, match 0) keeps the full reference width on
// every phone: screens taller than 9:16 get extra canvas height rather than cut-off sides.
// Depends on Component.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Engine
{

class CanvasScaler final : public Component
{
    MIROVA_COMPONENT(CanvasScaler)

public:
    static constexpr Vector2 kDefaultReferenceResolution{720, 1280};
    static constexpr float kDefaultMatch = 0;

    void VisitFields(FieldVisitor& v) override;

    Vector2 GetReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { m_ReferenceResolution = resolution; }
    float GetMatchWidthOrHeight() const { return m_Match; }
    void SetMatchWidthOrHeight(float match) { m_Match = Mathf::Clamp01(match); }

    float GetScaleFactor(Vector2 screenSize) const
    {
        return ComputeScaleFactor(screenSize, m_ReferenceResolution, m_Match);
    }
    // Pixels per canvas unit; 1 for any degenerate size.
    static float ComputeScaleFactor(Vector2 screenSize, Vector2 reference, float match);

private:
    Vector2 m_ReferenceResolution = kDefaultReferenceResolution;
    float m_Match = kDefaultMatch;
};

}  // namespace Engine
