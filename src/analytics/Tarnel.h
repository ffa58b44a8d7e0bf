// The publisher SDK wrapper: the only way the game reaches the publisher's native SDK. Each
// operation forwards to one method of one SDK object through the installed bridge, with the
// argument order the SDK expects (which is not always the order of the wrapper's parameters).
// The wrapper catches nothing: an error of the other side surfaces at the call site.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/services/IPublisherBridge.h"

namespace Tarnel
{

struct UsageEntry;

// A map the game hands to the SDK; entries in the order they were put.
struct UsageMap
{
    std::vector<UsageEntry> entries;
};

using UsageValue = std::variant<std::string, std::int32_t, float, double, std::int64_t, bool, UsageMap>;

struct UsageEntry
{
    std::string key;
    UsageValue value;
};

// A text-to-text map, the shape every analytics event has.
using TextMap = std::vector<std::pair<std::string, std::string>>;
UsageMap ToUsageMap(const TextMap& map);

class Utility
{
public:
    // The managed map as a java.util.HashMap: nested maps converted the same way, numbers and
    // flags boxed from their text forms (decimal integers, the shortest round-trip text of a
    // float or double, "true"/"false"), texts put unchanged; keys unchanged.
    static Services::BridgeMap Dictionary2Map(const UsageMap& map);
};

// The usage manager (analytics and ad reporting) and the supply-side reporter.
class Usage
{
public:
    explicit Usage(Services::BridgeObject entry);

    void record(std::string_view path, const UsageMap& value);
    void recordAdRequest(int adSpace);
    void recordADShouldShow(int adSpace, std::string_view eventId);
    void recordADShown(int adSpace, std::string_view eventId, std::string_view placementId);
    void recordADClick(int adSpace, std::string_view eventId, std::string_view placementId);
    // The SDK takes the SSP id first, then the ad space.
    void sendSSPRequest(int ad_space, int ssp_id, std::string_view searchId, std::string_view placement_id);
    void sendSSPFill(int ad_space, int ssp_id, std::string_view searchId, std::string_view placement_id);
    void sendSSPEd(int ad_space, int ssp_id, std::string_view searchId, std::string_view placement_id);
    void sendSSPClick(int ad_space, int ssp_id, std::string_view searchId, std::string_view placement_id);
    // The user token; empty where the SDK answers none. A secret: never log it.
    std::string getToken();

private:
    void SendSSP(std::string_view method, int ad_space, int ssp_id, std::string_view searchId,
                 std::string_view placement_id);

    Services::BridgeObject m_Entry;
    Services::BridgeObject mUsageManager;
    Services::BridgeObject m_Quillo;
    Services::BridgeObject m_NuvoManager;
};

// The A/B manager.
class ABTest
{
public:
    explicit ABTest(Services::BridgeObject entry);

    // The group parameter as text; `defaultValue` when the service answers none.
    std::string GetParamStringValue(std::string_view paramName, std::string_view defaultValue);
    // Not passed on at all for "DIV_DEFAULT".
    void triggerDiversion(std::string_view diversion);

    static constexpr std::string_view kDefaultDiversion = "DIV_DEFAULT";

private:
    Services::BridgeObject mABTestManager;
};

class UsageExtend
{
public:
    static void recordExtend(Usage& usage, std::string_view path, const TextMap& dirc);
};

// The wrapper's entry: the SDK's entry object and the single wrapper instance, both set up on
// first use and kept until another bridge is installed.
class Tarnel
{
public:
    struct Wrapper
    {
        Usage usage;
        ABTest abTest;
    };

    static Services::BridgeObject bbase();
    static Wrapper& instance();
    static Usage& usage() { return instance().usage; }
    static ABTest& abTest() { return instance().abTest; }

    // The bridge every call goes through; null installs the null bridge (no SDK: nothing is
    // sent, parameters answer their defaults, the token is empty). The bridge must outlive its
    // use. Installing drops the wrapper instance, so the next use resolves the SDK objects anew.
    static void Install(Services::IPublisherBridge* bridge);
    static Services::IPublisherBridge& Bridge();

private:
    static std::optional<Wrapper>& Held();
};

}  // namespace Tarnel
