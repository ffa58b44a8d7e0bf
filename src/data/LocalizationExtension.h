// Loading a dictionary by name ("uiText_English").
#pragma once

#include <any>
#include <string>

namespace Mirova::LocalizationExtension
{
inline constexpr int DictionaryPriority = 100;
// Does nothing for an empty name; else loads GetDictionaryAsset(name, fromBytes).
void LoadDictionary(const std::string& dictionaryName, bool fromBytes, const std::any& userData);
}  // namespace Mirova::LocalizationExtension
