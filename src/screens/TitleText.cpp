/*
 * Shows a given title: the element is switched on first, then the string goes into mainText if
 * that reference is bound.
 */
#include "screens/TitleText.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Text.h"

namespace Mirova
{

void TitleText::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("mainText", mainText);
}

void TitleText::Show(std::string title)
{
    GetSceneObject().SetActive(true);
    if (Engine::Text* text = mainText.Get())
        text->SetText(std::move(title));
}

}  // namespace Mirova
