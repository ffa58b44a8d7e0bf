/*
 * Computes pixels per canvas unit, either by blending the two screen ratios or by taking the
 * smaller one.
 */
#include "platform/engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/FieldVisitor.h"

namespace Engine
{

void CanvasScaler::VisitFields(FieldVisitor& v)
{
    v.Field("referenceResolution", m_ReferenceResolution);
    v.Field("matchWidthOrHeight", m_Match);
    m_Match = Mathf::Clamp01(m_Match);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize, Vector2 reference, float match)
{
    // Also keeps zero and negative ratios away from log2 below.
    if (screenSize.x <= 0 || screenSize.y <= 0 || reference.x <= 0 || reference.y <= 0)
        return 1.0f;
    const float logWidth = std::log2(screenSize.x / reference.x);
    const float logHeight = std::log2(screenSize.y / reference.y);
    // Blending logarithms lets opposite ratios cancel: 1440 x 640 against 720 x 1280 gives 2 and
    // 0.5, so match 0.5 yields 1, where a plain average would yield 1.25.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(match)));
}

float CanvasScaler::ComputeFitScaleFactor(Vector2 screenSize, Vector2 reference)
{
    if (screenSize.x <= 0 || screenSize.y <= 0 || reference.x <= 0 || reference.y <= 0)
        return 1.0f;
    return std::min(screenSize.x / reference.x, screenSize.y / reference.y);
}

}  // namespace Engine
