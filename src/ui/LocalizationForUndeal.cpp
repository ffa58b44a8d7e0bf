/*
 * Writes a localized string into a text element once, when the component starts. The key must
 * therefore be set before then, and this component does not follow a later change of key or
 * language.
 */
#include "ui/LocalizationForUndeal.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/LocalizationComponent.h"
#include "shell/GameEntry.h"
#include "ui/UIExtension.h"

namespace Mirova
{

void LocalizationForUndeal::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("localizationKey", localizationKey);
    v.Field("text", text);
}

void LocalizationForUndeal::Start()
{
    // The template's reference wins over a Text on the same object.
    Engine::Text* target = text ? text.Get() : GetSceneObject().GetComponent<Engine::Text>();
    const Framework::LocalizationComponent* localization = UIExtension::FindService(GameEntry::Localization);
    // Either one missing leaves the template's text showing; the warning names the missing text
    // element first when both are absent.
    if (!target || !localization)
    {
        Engine::Log::Warning("LocalizationForUndeal '" + GetSceneObject().GetName() +
                             "': " + (target ? "no localization service" : "no text element") +
                             "; the text is left as it is.");
        return;
    }
    target->SetText(localization->GetString(localizationKey));
}

}  // namespace Mirova
