/*
 * Holds one unowned pointer to the installed client and falls back to a scripted client, built on
 * first use, while that pointer is null; also turns default values into text.
 */
#include "platform/services/RemoteConfig.h"

#include <type_traits>

#include "platform/services/IRemoteConfigClient.h"
#include "platform/services/ScriptedRemoteConfigClient.h"

namespace Services
{

namespace
{
IRemoteConfigClient* g_Installed = nullptr;

ScriptedRemoteConfigClient& DefaultClient()
{
    static ScriptedRemoteConfigClient client;
    return client;
}
}  // namespace

std::string RemoteConfigValueText(const RemoteConfigValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string
        {
            // Chosen at compile time, because std::to_string does not accept a string; the integer
            // 42 becomes "42".
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return v;
            else
                return std::to_string(v);
        },
        value);
}

IRemoteConfigClient& RemoteConfig::Get()
{
    return g_Installed ? *g_Installed : DefaultClient();
}

void RemoteConfig::Install(IRemoteConfigClient* client)
{
    g_Installed = client;
}

}  // namespace Services
