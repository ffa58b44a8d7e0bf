/*
 * Swaps a text element's own string for a localized one at the moment the text is read, so no
 * language-change event is needed. The result is cached with the key, language and dictionary
 * count it came from, and a read that matches all three returns it without a lookup.
 */
#include "ui/LocalizationText.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/ui/UILayout.h"
#include "platform/framework/LocalizationComponent.h"
#include "shell/GameEntry.h"
#include "ui/UIExtension.h"

namespace Mirova
{

void LocalizationText::VisitFields(Engine::FieldVisitor& v)
{
    Text::VisitFields(v);
    v.Field("KeyString", KeyString);
    v.Field("IsOpenLocalize", IsOpenLocalize);
}

const std::string& LocalizationText::GetText() const
{
    if (!IsOpenLocalize || KeyString.empty())
        return Text::GetText();
    const Framework::LocalizationComponent* localization = UIExtension::FindService(GameEntry::Localization);
    if (!localization)
        return Text::GetText();
    const int language = static_cast<int>(localization->GetLanguage());
    const int count = localization->GetDictionaryCount();
    // The cached count starts at -1, so the first read does a lookup.
    if (language != m_LocalizedLanguage || count != m_LocalizedCount || KeyString != m_LocalizedKey)
    {
        std::string localized = localization->GetString(KeyString);
        // Compared before the move below replaces the old string; layout is marked dirty only when
        // a measured text really differs.
        if (GetMeasureInLayout() && localized != m_Localized)
            Engine::UILayout::MarkDirty();
        m_Localized = std::move(localized);
        m_LocalizedKey = KeyString;
        m_LocalizedLanguage = language;
        m_LocalizedCount = count;
    }
    return m_Localized;
}

}  // namespace Mirova
