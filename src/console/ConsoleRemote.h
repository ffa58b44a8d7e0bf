// The console's view of the remote configuration: what the manager answers for each of its keys,
// and how far the run's one fetch has come. Depends on RemoteConfigManager and the client.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>

namespace Mirova::ConsoleRemote
{

// {"ready","dependencyStatus","fetchStatus","fetchFailure","activated","values":{key: value}};
// false (with `error`) before the manager exists.
bool Describe(nlohmann::json& result, std::string& error);
// Runs `stepFrame` until the client's last fetch is no longer pending or `limit` of real time
// has passed.
void WaitForFetch(std::chrono::steady_clock::duration limit, const std::function<void()>& stepFrame);

}  // namespace Mirova::ConsoleRemote
