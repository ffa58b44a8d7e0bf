// Logged fallbacks of the services the proxies read.
#include "state/StateLookups.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/LocalizationComponent.h"

namespace Mirova::StateLookups
{

// Gives the proxies a usable answer when a service is absent. ConfigInt logs and returns the
// caller's fallback, while Localized hands back the key without logging; both test the component
// for null before asking it. The two report functions write the errors for the header's Proxy and
// Table templates.
int ConfigInt(std::string_view name, int fallback)
{
    if (GameEntry::Config == nullptr || !GameEntry::Config->HasConfig(name))
    {
        Engine::Log::Error(fmt::format("Configuration value {} is missing; using {}", name, fallback));
        return fallback;
    }
    return GameEntry::Config->GetInt(name);
}

std::string Localized(std::string_view key)
{
    if (GameEntry::Localization == nullptr || !GameEntry::Localization->HasRawString(key))
        return std::string(key);
    return GameEntry::Localization->GetString(key);
}

int RandomInclusive(int a, int b)
{
    // RandomRange leaves out its upper end, so b + 1 lets b come up: (1, 3) draws from [1, 4). b
    // must be below the largest int.
    return RandomRange(a, b + 1);
}

int RandomRange(int a, int b)
{
    return CUtility::Math::DefaultRandomRange()(a, b);
}

void ReportMissingProxy(std::string_view who, std::string_view proxyName)
{
    Engine::Log::Error(fmt::format("{}: proxy {} is not registered", who, proxyName));
}

void ReportMissingTable(std::string_view who, std::string_view tableName)
{
    Engine::Log::Error(fmt::format("{}: table {} is not loaded", who, tableName));
}

}  // namespace Mirova::StateLookups
