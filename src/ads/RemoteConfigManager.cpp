/*
 * Holds the built-in configuration and replaces parts of it once a fetch succeeds. Control runs
 * through callbacks: Start asks for the dependency check, OnDependencies hands over the defaults
 * and starts the fetch, and OnFetched checks each value before storing it or passing it on. The
 * rating prompt, interval table and diversion record are kept in members, whereas the power, ad
 * interval and shop getters ask the client at every call. m_Ready gates those reads, so before it
 * is set the getters answer with the defaults.
 */
#include "ads/RemoteConfigManager.h"

#include <fmt/format.h>

#include <charconv>

#include "data/DataRowJson.h"
#include "data/rows/DRVideoConfig.h"
#include "platform/engine/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/services/RemoteConfig.h"
#include "shell/Constant.h"
#include "shell/EventManager.h"
#include "shell/GameEntry.h"
#include "state/AdProxy.h"
#include "state/ProxyManager.h"

namespace Mirova
{

namespace
{
Services::IRemoteConfigClient& Client()
{
    return Services::RemoteConfig::Get();
}

// The value as it goes into a log line: one line, at most 200 bytes.
std::string Shown(std::string_view text)
{
    // Cut first, so a huge value is not copied whole. The cast matters where char is signed: bytes
    // from 0x80 up would be negative there and be blanked like control characters.
    std::string out(text.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    return out;
}

// The JSON text of every self-promotion video row, as the remote value would carry it.
std::string VideoTableText()
{
    const Framework::DataTable<DRVideoConfig>* table =
        GameEntry::DataTable ? GameEntry::DataTable->GetDataTable<DRVideoConfig>() : nullptr;
    // A missing table still yields valid JSON, an empty list, so the default for kSelfAdVideo can
    // be set either way.
    if (table == nullptr)
    {
        Engine::Log::Warning(
            "RemoteConfigManager: the video table is not loaded; the default video list is empty");
        return "[]";
    }
    return RowsToJson(std::vector<DRVideoConfig>(table->begin(), table->end())).dump();
}
}  // namespace

void RemoteConfigManager::Init()
{
    Instance();
}

DiversionData RemoteConfigManager::DefaultDiversion()
{
    std::string error;
    return DiversionData::Parse(DiversionData::kDefaultText, error).value_or(DiversionData{});
}

void RemoteConfigManager::Start()
{
    // The answer may come after the component is gone, so the callback holds a Ref and tests it
    // before use. OnDependencies does the same for the fetch.
    Engine::Ref<RemoteConfigManager> self(this);
    Client().CheckAndFixDependencies(
        [self](int status)
        {
            if (self)
                self->OnDependencies(status);
        });

    evaluationShouldShow = ScoreConfigData::kDefaultText;
    IntervalJD = nlohmann::json::object();
    IntervalJD["val_default"] = 30;
    IntervalJD["val_finish1"] = 30;
    IntervalJD["val_finish2"] = 45;
    IntervalJD["val_finish3"] = 30;
    IntervalJD["val_retry"] = 30;
    // This must list the same keys and numbers as IntervalJD above: the text is what the client
    // gets as a default, the object is what GetInterval reads.
    Intervals = R"({"val_default":30,"val_finish1":30,"val_finish2":45,"val_finish3":30,"val_retry":30})";
    diversionData = DefaultDiversion();
}

void RemoteConfigManager::OnDependencies(int status)
{
    dependencyStatus = status;
    // Leaving here keeps m_Ready false, so GetStringValue stays empty and the integer getters use
    // their fallbacks.
    if (status != Services::IRemoteConfigClient::kDependencyAvailable)
    {
        Engine::Log::Warning(fmt::format(
            "RemoteConfigManager: the remote-config service is unavailable (status {}); the defaults stay",
            status));
        return;
    }
    defaults.clear();
    defaults.emplace(kDefaultPower, std::int64_t{default_power});
    defaults.emplace(kInterstitialAdsInterval, std::int64_t{interstitial_ads_interval});
    defaults.emplace(kInterstitialAdsIntervals, Intervals);
    defaults.emplace(kShopSwitch, std::int64_t{default_shop});
    defaults.emplace(kSelfAdVideo, VideoTableText());
    Client().SetDefaults(defaults);
    Engine::Ref<RemoteConfigManager> self(this);
    Client().FetchAsync(0,
                        [self]
                        {
                            if (self)
                                self->OnFetched();
                        });
    m_Ready = true;
}

void RemoteConfigManager::OnFetched()
{
    Services::IRemoteConfigClient& client = Client();
    if (client.LastFetchStatus() != Services::IRemoteConfigClient::kFetchSuccess)
    {
        Engine::Log::Warning(
            fmt::format("RemoteConfigManager: the fetch failed (status {}: {}); the defaults stay",
                        client.LastFetchStatus(), Shown(client.LastFetchFailureReason())));
        return;
    }
    // Activation comes before the reads below, which are there to pick up the fetched values.
    client.Activate();
    m_Activated = true;

    std::string error;
    // An empty text is passed over without a warning and the current value stays; the other keys
    // below follow the same rule.
    if (const std::string text = GetStringValue(kEvaluationShouldShow); !text.empty())
    {
        // Parse serves only as a check here. The text itself is stored, so whoever reads it has to
        // parse it again.
        if (ScoreConfigData::Parse(text, error))
            evaluationShouldShow = text;
        else
            Engine::Log::Warning(fmt::format(
                "RemoteConfigManager: the fetched {} is not usable ({}); the current value stays. Text: {}",
                kEvaluationShouldShow, error, Shown(text)));
    }
    if (const std::string text = GetStringValue(kInterstitialAdsIntervals); !text.empty())
        TakeIntervals(text);
    if (const std::string text = GetStringValue(kDiversion); !text.empty())
    {
        if (std::optional<DiversionData> parsed = DiversionData::Parse(text, error))
        {
            // Stored before the event goes out, so a listener that reads the member sees the same
            // record as the one it is passed.
            diversionData = std::move(*parsed);
            // Fired for every fetched record, equal to the old one or not.
            EventManager::Instance().NotifyEvent(Constant::Event::GetDiversionData, {diversionData});
        }
        else
            Engine::Log::Warning(fmt::format(
                "RemoteConfigManager: the fetched {} is not usable ({}); the current value stays. Text: {}",
                kDiversion, error, Shown(text)));
    }
    if (const std::string text = GetStringValue(kSelfAdVideo); !text.empty())
    {
        if (AdProxy* ads = ProxyManager::Instance().RetrieveProxy<AdProxy>(AdProxy::kProxyName).get())
            ads->OnRemoteConfig(text);
        else
            Engine::Log::Warning(
                "RemoteConfigManager: the ad proxy is not registered; the remote video list is dropped");
    }
}

// All or nothing: one bad entry rejects the whole table, so {"val_retry":"30"} changes nothing and
// is logged as "val_retry is not a whole number of seconds". An empty object passes, and
// GetInterval then answers kMissingInterval for every key.
bool RemoteConfigManager::TakeIntervals(const std::string& text)
{
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    std::string error;
    if (parsed.is_discarded())
        error = "not JSON";
    else if (!parsed.is_object())
        error = "not a JSON object";
    else
        for (const auto& [key, value] : parsed.items())
            if (!value.is_number_integer() || value.get<long long>() < INT_MIN ||
                value.get<long long>() > INT_MAX)
            {
                error = key + " is not a whole number of seconds";
                break;
            }
    if (!error.empty())
    {
        Engine::Log::Warning(fmt::format(
            "RemoteConfigManager: the fetched {} is not usable ({}); the current table stays. Text: {}",
            kInterstitialAdsIntervals, error, Shown(text)));
        return false;
    }
    // Text and object are replaced together, and only after every check, so they keep describing
    // the same table.
    Intervals = text;
    IntervalJD = std::move(parsed);
    return true;
}

std::string RemoteConfigManager::GetStringValue(std::string_view key) const
{
    return m_Ready ? Client().GetString(key) : std::string();
}

int RemoteConfigManager::GetInterval(std::string_view key) const
{
    const auto it = IntervalJD.find(key);
    // IntervalJD is a public member, so the type is checked again here rather than relying on
    // TakeIntervals.
    if (it == IntervalJD.end() || !it->is_number_integer())
        return kMissingInterval;
    return it->get<int>();
}

int RemoteConfigManager::IntegerValue(std::string_view key, int fallback) const
{
    const std::string text = GetStringValue(key);
    int value = 0;
    // The whole text must be one number that fits an int. "45" gives 45 and "-5" gives -5, while
    // "45s" stops before the end, " 45" does not start with a digit and "3000000000" overflows, so
    // these give the fallback.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return fallback;
    return value;
}

int RemoteConfigManager::DefaultPower() const
{
    return IntegerValue(kDefaultPower, default_power);
}

int RemoteConfigManager::InterstitialAdsInterval() const
{
    return IntegerValue(kInterstitialAdsInterval, interstitial_ads_interval);
}

bool RemoteConfigManager::ShopOn() const
{
    // Only 1 means on; 0 or 2 means off. Text that is no number falls back to default_shop, which
    // starts as 1.
    return IntegerValue(kShopSwitch, default_shop) == 1;
}

}  // namespace Mirova
