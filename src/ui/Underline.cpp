/*
 * Supplies the underline settings of a text's effects from three visited fields. On waking, the
 * component checks that its object has a text and otherwise destroys itself.
 */
#include "ui/Underline.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Text.h"

namespace Mirova
{

void Underline::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("UnderlineColor", UnderlineColor);
    v.Field("LineOffset", LineOffset);
    v.Field("LineThickness", LineThickness);
}

void Underline::Awake()
{
    if (GetSceneObject().GetComponent<Engine::Text>())
        return;
    Engine::Log::Warning("Underline '" + GetSceneObject().GetName() + "': the element has no text; removed.");
    // Passes the component, not its object, so the object itself stays.
    GetWorld().Destroy(this);
}

void Underline::ModifyText(const Engine::Text&, Engine::TextEffects& effects)
{
    effects.underline = true;
    effects.underlineColor = UnderlineColor;
    effects.underlineOffset = LineOffset;
    effects.underlineThickness = LineThickness;
}

}  // namespace Mirova
