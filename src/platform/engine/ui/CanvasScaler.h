// How a root canvas maps its reference resolution onto the screen. The scale factor blends
// the width ratio and the height ratio logarithmically: matchWidthOrHeight 0 follows the width
// only, 1 the height only (720 x 1280 and match 0 unless set). A root canvas without a scaler
// keeps the whole 720 x 1280 reference on screen instead (ComputeFitScaleFactor): the width
// binds on screens taller than 9:16, as with match 0, so a phone gets extra canvas height
// rather than cut-off sides, and the height binds on wider ones, so a landscape window gets
// extra canvas width rather than a layout squeezed past its bottom. Depends on Component.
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
    // Pixels per canvas unit that keep all of `reference` on screen (the smaller of the two
    // ratios); 1 for any degenerate size.
    static float ComputeFitScaleFactor(Vector2 screenSize, Vector2 reference = kDefaultReferenceResolution);

private:
    Vector2 m_ReferenceResolution = kDefaultReferenceResolution;
    float m_Match = kDefaultMatch;
};

}  // namespace Engine
