// ScriptedRemoteConfigClient: the remote-config double of the tests. It behaves like the service:
// the dependency check and the fetch answer later, when the test calls Pump (as the main loop
// would deliver them), with the status, values and failure the test set beforehand.
// Depends on RemoteConfigClientBase.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/RemoteConfigClientBase.h"

namespace Services
{

class ScriptedRemoteConfigClient final : public RemoteConfigClientBase
{
public:
    void CheckAndFixDependencies(std::function<void(int status)> done) override;
    void FetchAsync(int cacheAgeSeconds, std::function<void()> done) override;

    // Delivers every answer due so far, in the order asked; answers asked by a delivered
    // callback wait for the next Pump. Answers how many were delivered.
    int Pump();

    // The cache ages of the fetches asked for, in order.
    const std::vector<int>& GetFetches() const { return m_Fetches; }

    // What the next answers say.
    int dependencyStatus = kDependencyAvailable;
    bool fetchSucceeds = true;
    std::string failureReason = "the network is unreachable";
    Values remoteValues;

private:
    std::vector<std::function<void()>> m_Due;
    std::vector<int> m_Fetches;
};

}  // namespace Services
