// Gradient: a mesh effect that recolours a graphic from bottomColor to topColor: every vertex
// takes lerp(bottomColor, topColor, (y - minY) / (maxY - minY)), or along x with IsLeftToRight,
// min and max over all the graphic's vertices. A mesh of no extent along that axis (a graphic of
// zero height, or width) takes bottomColor throughout. On a text the painter does the same over
// its glyphs. Depends on the engine's mesh effects.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/MeshEffect.h"

namespace Mirova
{

class Gradient final : public Engine::BaseMeshEffect
{
    MIROVA_COMPONENT(Gradient)

public:
    Engine::Color topColor = Engine::Color::White();
    Engine::Color bottomColor = Engine::Color::Black();
    bool IsLeftToRight = false;

    void VisitFields(Engine::FieldVisitor& v) override;
    void ModifyMesh(const Engine::Graphic& graphic, std::vector<Engine::UIVertex>& triangles) override;
    void ModifyText(const Engine::Text& text, Engine::TextEffects& effects) override;
};

}  // namespace Mirova
