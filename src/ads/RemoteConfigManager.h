// RemoteConfigManager: the remote configuration with its built-in defaults. Init (at preload)
// creates the component; on its first frame it sets the defaults, asks the platform client
// (Services::RemoteConfig) for its dependency check and, when the service is available, gives it
// the defaults and makes the run's one fetch. A successful fetch is activated and its values
// replace the rating prompt, the interval table, the diversion data (event GetDiversionData
// every time) and the self-promotion video list. Values of the wrong shape are logged and
// ignored; the current value stays. Main loop only.
#pragma once

#include <nlohmann/json.hpp>

#include <climits>
#include <string>
#include <string_view>

#include "ads/DiversionData.h"
#include "platform/engine/Component.h"
#include "platform/services/IRemoteConfigClient.h"
#include "util/ComponentSingleton.h"

namespace Mirova
{

class RemoteConfigManager final : public Engine::Component, public ComponentSingleton<RemoteConfigManager>
{
    MIROVA_COMPONENT(RemoteConfigManager)

public:
    // The keys of the remote values.
    static constexpr std::string_view kDefaultPower = "kDefaultPower";
    static constexpr std::string_view kInterstitialAdsInterval = "kInterstitialAdsInterval";
    static constexpr std::string_view kInterstitialAdsIntervals = "kInterstitialAdsIntervals";
    static constexpr std::string_view kShopSwitch = "kShopSwitch";
    static constexpr std::string_view kSelfAdVideo = "kSelfAdVideo";
    static constexpr std::string_view kEvaluationShouldShow = "kEvaluationShouldShow";
    static constexpr std::string_view kDiversion = "kDiversion";
    // GetInterval's answer for a key the table lacks.
    static constexpr int kMissingInterval = INT_MAX;

    // Does nothing itself; the call creates the instance.
    static void Init();

    // The client's current value as text; empty until the client is in use.
    std::string GetStringValue(std::string_view key) const;
    // The interval table's seconds for the key, kMissingInterval when the table lacks it.
    int GetInterval(std::string_view key) const;
    // The key's text as a decimal integer, else the built-in default (30, 60; "kShopSwitch" 1).
    int DefaultPower() const;
    int InterstitialAdsInterval() const;
    bool ShopOn() const;

    // What the console shows: the client is in use, its dependency status, a fetch activated.
    bool IsReady() const { return m_Ready; }
    int GetDependencyStatus() const { return dependencyStatus; }
    bool HasActivated() const { return m_Activated; }

    // The rating-prompt JSON (ScoreConfigData's shape).
    std::string evaluationShouldShow{ScoreConfigData::kDefaultText};
    DiversionData diversionData = DefaultDiversion();
    // The interval table as text and as its parsed object.
    std::string Intervals;
    nlohmann::json IntervalJD = nlohmann::json::object();
    Services::RemoteConfigDefaults defaults;
    int default_shop = 1;
    int default_power = 30;
    int interstitial_ads_interval = 60;
    int dependencyStatus = Services::IRemoteConfigClient::kUnavailableOther;

protected:
    void Start() override;

private:
    static DiversionData DefaultDiversion();
    void OnDependencies(int status);
    void OnFetched();
    int IntegerValue(std::string_view key, int fallback) const;
    // The fetched interval table, when it is an object of whole numbers.
    bool TakeIntervals(const std::string& text);

    bool m_Ready = false;
    bool m_Activated = false;
};

}  // namespace Mirova
