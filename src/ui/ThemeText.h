// ThemeText: a text whose colour follows the scene theme (ThemeWidget): `colors[index]` when the
// index is in range, else `defaultColor`; and, when the element has an Outline, its colour
// `outlineColors[index]` when in range, else `defaultOutlineColor`. Depends on ThemeWidget, the
// engine's Text and Outline.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "ui/ThemeWidget.h"

namespace Mirova
{

class ThemeText final : public ThemeWidget
{
    MIROVA_COMPONENT(ThemeText)

public:
    std::vector<Engine::Color> colors;
    std::vector<Engine::Color> outlineColors;
    Engine::Color defaultColor = Engine::Color::White();
    Engine::Color defaultOutlineColor = Engine::Color::Black();

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Apply() override;
};

}  // namespace Mirova
