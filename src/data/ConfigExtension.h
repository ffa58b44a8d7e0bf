// Loading the global configuration by name.
#pragma once

#include <any>
#include <string>

namespace Mirova::ConfigExtension
{
inline constexpr int ConfigPriority = 100;
// Does nothing for an empty name; else loads GetConfigAsset(name, fromBytes).
void LoadConfig(const std::string& configName, bool fromBytes, const std::any& userData);
}  // namespace Mirova::ConfigExtension
