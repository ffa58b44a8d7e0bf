/*
 * Blends two colours along one axis, computing each vertex's colour itself for a mesh but only
 * passing colours and direction on for a text.
 */
#include "ui/Gradient.h"

#include <algorithm>

#include "platform/engine/FieldVisitor.h"

namespace Mirova
{

void Gradient::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("topColor", topColor);
    v.Field("bottomColor", bottomColor);
    v.Field("IsLeftToRight", IsLeftToRight);
}

void Gradient::ModifyMesh(const Engine::Graphic&, std::vector<Engine::UIVertex>& triangles)
{
    if (triangles.empty())
        return;
    auto along = [this](const Engine::UIVertex& v) { return IsLeftToRight ? v.position.x : v.position.y; };
    // Reading the first vertex relies on the empty check above.
    float low = along(triangles.front()), high = low;
    for (const Engine::UIVertex& v : triangles)
    {
        low = std::min(low, along(v));
        high = std::max(high, along(v));
    }
    // With y from -50 to 50, a vertex at 25 gets 75 / 100 = 0.75, three quarters towards topColor.
    // Its previous colour is replaced.
    const float span = high - low;
    for (Engine::UIVertex& v : triangles)
        v.color =
            span > 0 ? Engine::Color::Lerp(bottomColor, topColor, (along(v) - low) / span) : bottomColor;
}

void Gradient::ModifyText(const Engine::Text&, Engine::TextEffects& effects)
{
    effects.gradient = true;
    effects.gradientTop = topColor;
    effects.gradientBottom = bottomColor;
    effects.gradientLeftToRight = IsLeftToRight;
}

}  // namespace Mirova
