// LocalizationText: a text element whose text, while IsOpenLocalize is on and KeyString is set,
// reads as the localized string of KeyString in the current language (the template's "text" is
// what it shows otherwise, or without a localization service). The string is looked up again
// when the language or the dictionary changes. Depends on the engine's Text and the
// localization service.
#pragma once

#include <string>

#include "platform/engine/ui/Text.h"

namespace Mirova
{

class LocalizationText final : public Engine::Text
{
    MIROVA_COMPONENT(LocalizationText)

public:
    std::string KeyString;
    bool IsOpenLocalize = true;

    void VisitFields(Engine::FieldVisitor& v) override;
    const std::string& GetText() const override;

private:
    // The last lookup and what it was made from.
    mutable std::string m_Localized;
    mutable std::string m_LocalizedKey;
    mutable int m_LocalizedLanguage = -1;
    mutable int m_LocalizedCount = -1;
};

}  // namespace Mirova
