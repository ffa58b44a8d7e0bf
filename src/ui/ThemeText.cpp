/*
 * Colours the Text and Outline on its own object, each from its own list, so one list can be
 * shorter than the other.
 */
#include "ui/ThemeText.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Outline.h"
#include "platform/engine/ui/Text.h"

namespace Mirova
{

void ThemeText::VisitFields(Engine::FieldVisitor& v)
{
    ThemeWidget::VisitFields(v);
    v.Field("colors", colors);
    v.Field("outlineColors", outlineColors);
    v.Field("defaultColor", defaultColor);
    v.Field("defaultOutlineColor", defaultOutlineColor);
}

void ThemeText::Apply()
{
    // Index -1 becomes a huge value here, but i is used only after InRange has accepted the signed
    // index.
    const std::size_t i = static_cast<std::size_t>(index);
    if (auto* text = GetSceneObject().GetComponent<Engine::Text>())
        text->SetColor(InRange(colors.size()) ? colors[i] : defaultColor);
    if (auto* outline = GetSceneObject().GetComponent<Engine::Outline>())
        outline->SetEffectColor(InRange(outlineColors.size()) ? outlineColors[i] : defaultOutlineColor);
}

}  // namespace Mirova
