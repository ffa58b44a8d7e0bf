// RemoteConfig: where game code finds the platform's remote-configuration client. Until a front
// end installs another, it is a process-wide ScriptedRemoteConfigClient that nobody pumps, so its
// answers never come and the game keeps its defaults; the program installs its desktop client:
//
//     Services::DesktopRemoteConfigClient remote(source);
//     Services::RemoteConfig::Install(&remote);
//
// Depends on IRemoteConfigClient and ScriptedRemoteConfigClient.
#pragma once

namespace Services
{

class IRemoteConfigClient;
class ScriptedRemoteConfigClient;

class RemoteConfig
{
public:
    static IRemoteConfigClient& Get();
    // Null restores the default one. The client must outlive its use.
    static void Install(IRemoteConfigClient* client);
};

}  // namespace Services
