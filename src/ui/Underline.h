// Underline: a mesh effect that draws one line under its text: from the left edge of the first
// glyph to the right edge of the last, its top LineOffset below the middle of those two glyphs'
// bottom edges, LineThickness high, solid in UnderlineColor (fading with the text's group).
// A text with no glyph to show gets no line. On an object without a Text it removes itself
// when it wakes (logged). Lengths in canvas units. Depends on the engine's mesh effects.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/ui/MeshEffect.h"

namespace Mirova
{

class Underline final : public Engine::BaseMeshEffect
{
    MIROVA_COMPONENT(Underline)

public:
    Engine::Color UnderlineColor = Engine::Color::Black();
    float LineOffset = 1;
    float LineThickness = 2;

    void VisitFields(Engine::FieldVisitor& v) override;
    void ModifyText(const Engine::Text& text, Engine::TextEffects& effects) override;

protected:
    void Awake() override;
};

}  // namespace Mirova
