/*
 * Turns a configuration or dictionary name into an asset path and hands it to the matching
 * framework service at a fixed priority. Both entry points take the same steps: an empty name is
 * ignored without a log line, a missing service is logged as an error and nothing is loaded, and
 * otherwise name, path and user data go on to the service. Neither returns a result.
 */
#include "data/ConfigExtension.h"

#include "data/AssetUtility.h"
#include "data/LocalizationExtension.h"
#include "platform/engine/Log.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "shell/GameEntry.h"

namespace Mirova
{

void ConfigExtension::LoadConfig(const std::string& configName, bool fromBytes, const std::any& userData)
{
    if (configName.empty())
        return;
    if (!GameEntry::Config)
    {
        Engine::Log::Error("No configuration service to load '" + configName + "'.");
        return;
    }
    GameEntry::Config->LoadConfig(configName, AssetUtility::GetConfigAsset(configName, fromBytes), ConfigPriority,
                                  userData);
}

void LocalizationExtension::LoadDictionary(const std::string& dictionaryName, bool fromBytes,
                                           const std::any& userData)
{
    if (dictionaryName.empty())
        return;
    if (!GameEntry::Localization)
    {
        Engine::Log::Error("No localization service to load '" + dictionaryName + "'.");
        return;
    }
    GameEntry::Localization->LoadDictionary(dictionaryName, AssetUtility::GetDictionaryAsset(dictionaryName, fromBytes),
                                            DictionaryPriority, userData);
}

}  // namespace Mirova
