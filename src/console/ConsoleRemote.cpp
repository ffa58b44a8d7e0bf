/*
 * Reports the remote configuration as JSON and can hold the caller until a pending fetch settles.
 * The report joins two sources: the client tells how the fetch went, the manager tells what the
 * game reads for each key. The wait looks only at the client, so it also works before the manager
 * exists, and it returns no verdict; the report shows the outcome.
 */
#include "console/ConsoleRemote.h"

#include "ads/RemoteConfigManager.h"
#include "platform/services/IRemoteConfigClient.h"
#include "platform/services/RemoteConfig.h"

namespace Mirova::ConsoleRemote
{

bool Describe(nlohmann::json& result, std::string& error)
{
    // Instance() would create the manager; the console only looks.
    if (!RemoteConfigManager::HasInstance())
    {
        error = "the remote configuration is not started yet (it starts with the preload)";
        return false;
    }
    const RemoteConfigManager& manager = *RemoteConfigManager::Instance();
    const Services::IRemoteConfigClient& client = Services::RemoteConfig::Get();
    result = nlohmann::json::object();
    result["ready"] = manager.IsReady();
    result["dependencyStatus"] = manager.GetDependencyStatus();
    result["fetchStatus"] = client.LastFetchStatus();
    result["fetchFailure"] = client.LastFetchFailureReason();
    result["activated"] = manager.HasActivated();
    // Entries are keyed by the manager's own key constants, and the shop switch is given as 1 or 0
    // instead of a boolean.
    nlohmann::json values;
    values[RemoteConfigManager::kInterstitialAdsIntervals] = manager.Intervals;
    values[RemoteConfigManager::kEvaluationShouldShow] = manager.evaluationShouldShow;
    values[RemoteConfigManager::kDiversion] = manager.diversionData.ToText();
    values[RemoteConfigManager::kDefaultPower] = manager.DefaultPower();
    values[RemoteConfigManager::kInterstitialAdsInterval] = manager.InterstitialAdsInterval();
    values[RemoteConfigManager::kShopSwitch] = manager.ShopOn() ? 1 : 0;
    values[RemoteConfigManager::kSelfAdVideo] = manager.GetStringValue(RemoteConfigManager::kSelfAdVideo);
    result["values"] = std::move(values);
    return true;
}

// Does not sleep itself, so `stepFrame` sets the pace. With no fetch pending, or a limit of zero,
// no frame runs at all.
void WaitForFetch(std::chrono::steady_clock::duration limit, const std::function<void()>& stepFrame)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Services::RemoteConfig::Get().LastFetchStatus() == Services::IRemoteConfigClient::kFetchPending &&
           std::chrono::steady_clock::now() < end)
        stepFrame();
}

}  // namespace Mirova::ConsoleRemote
