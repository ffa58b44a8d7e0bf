/*
 * Turns the game's analytics, ad and A/B calls into method calls on native SDK objects, all sent
 * through one replaceable bridge. The first use of the wrapper asks the bridge for the entry
 * object and resolves the managers from it; later calls reuse those handles. Event maps are
 * converted to bridge maps on the way out, and text replies are unpacked on the way back. The
 * bridge pointer and the held wrapper are shared state without a lock, so a bridge should be
 * installed before the wrapper is used.
 */
#include "analytics/Tarnel.h"

#include <fmt/format.h>

namespace Tarnel
{
namespace
{
using Services::BridgeObject;
using Services::BridgeValue;

class NullBridge final : public Services::IPublisherBridge
{
public:
    BridgeObject GetEntryObject() override { return {}; }
    BridgeValue Call(BridgeObject, std::string_view, std::vector<BridgeValue>) override { return {}; }
};

NullBridge g_NullBridge;
// Not null at any time: Install puts the null bridge here when given null, so Bridge can
// dereference it unchecked.
Services::IPublisherBridge* g_Bridge = &g_NullBridge;

BridgeValue Text(std::string_view text)
{
    return std::string(text);
}

// A reply that holds no object becomes a default BridgeObject, so the chain of lookups in the
// constructors runs on instead of stopping at a missing manager.
BridgeObject AsObject(const BridgeValue& value)
{
    const auto* object = std::get_if<BridgeObject>(&value);
    return object ? *object : BridgeObject{};
}

BridgeValue Call(BridgeObject target, std::string_view method, std::vector<BridgeValue> args = {})
{
    // Tarnel here names the class inside the namespace of the same name. The bridge is looked up
    // on every call, while the target handle may have been resolved earlier.
    return Tarnel::Bridge().Call(target, method, std::move(args));
}

// The visitor for UsageValue, with one overload per alternative; a type added to the variant needs
// its own overload here.
struct Convert
{
    BridgeValue operator()(const std::string& text) const { return text; }
    BridgeValue operator()(std::int32_t v) const
    {
        return Services::BridgeBoxed{"java.lang.Integer", fmt::format("{}", v)};
    }
    BridgeValue operator()(float v) const
    {
        // Formatted as a float, not widened to double first: 0.1f gives "0.1", where the widened
        // value would give "0.10000000149011612".
        return Services::BridgeBoxed{"java.lang.Float", fmt::format("{}", v)};
    }
    BridgeValue operator()(double v) const
    {
        return Services::BridgeBoxed{"java.lang.Double", fmt::format("{}", v)};
    }
    BridgeValue operator()(std::int64_t v) const
    {
        return Services::BridgeBoxed{"java.lang.Long", fmt::format("{}", v)};
    }
    BridgeValue operator()(bool v) const
    {
        return Services::BridgeBoxed{"java.lang.Boolean", v ? "true" : "false"};
    }
    // Recurses through Dictionary2Map, once for each level of nesting.
    BridgeValue operator()(const UsageMap& map) const { return Utility::Dictionary2Map(map); }
};
}  // namespace

// Every value takes the string alternative, so numbers already turned to text stay text. Order and
// repeated keys are kept.
UsageMap ToUsageMap(const TextMap& map)
{
    UsageMap converted;
    converted.entries.reserve(map.size());
    for (const auto& [key, value] : map)
        converted.entries.push_back(UsageEntry{key, value});
    return converted;
}

Services::BridgeMap Utility::Dictionary2Map(const UsageMap& map)
{
    Services::BridgeMap converted;
    converted.entries.reserve(map.entries.size());
    for (const UsageEntry& entry : map.entries)
        converted.entries.push_back(Services::BridgeEntry{entry.key, std::visit(Convert{}, entry.value)});
    return converted;
}

// Members are initialised in the order the class declares them, so m_Quillo must stay declared
// before m_NuvoManager, which is fetched from it.
Usage::Usage(BridgeObject entry)
    : m_Entry(entry),
      mUsageManager(AsObject(Call(entry, "dp"))),
      m_Quillo(AsObject(Call(entry, "quillo"))),
      m_NuvoManager(AsObject(Call(m_Quillo, "getNuvoManager")))
{
}

void Usage::record(std::string_view path, const UsageMap& value)
{
    Call(mUsageManager, "record", {Text(path), Utility::Dictionary2Map(value)});
}

void Usage::recordAdRequest(int adSpace)
{
    UsageMap map;
    // The int32 alternative makes the conversion box it as an Integer: ad space 7 arrives as
    // java.lang.Integer "7", not as text.
    map.entries.push_back(UsageEntry{"adspace", std::int32_t{adSpace}});
    record("/KALEIDA/AD_REQUEST", map);
}

void Usage::recordADShouldShow(int adSpace, std::string_view eventId)
{
    Call(mUsageManager, "recordADShouldShow", {Services::BoxInt(adSpace), Text(eventId)});
}

void Usage::recordADShown(int adSpace, std::string_view eventId, std::string_view placementId)
{
    Call(mUsageManager, "recordADShown", {Services::BoxInt(adSpace), Text(eventId), Text(placementId)});
}

void Usage::recordADClick(int adSpace, std::string_view eventId, std::string_view placementId)
{
    Call(mUsageManager, "recordADClick", {Services::BoxInt(adSpace), Text(eventId), Text(placementId)});
}

void Usage::SendSSP(std::string_view method, int ad_space, int ssp_id, std::string_view searchId,
                    std::string_view placement_id)
{
    // Both ids are ints, so a swap would compile unnoticed: ad_space 3 with ssp_id 12 goes out as
    // 12, 3.
    Call(m_NuvoManager, method,
         {Services::BoxInt(ssp_id), Services::BoxInt(ad_space), Text(searchId), Text(placement_id)});
}

void Usage::sendSSPRequest(int ad_space, int ssp_id, std::string_view searchId, std::string_view placement_id)
{
    SendSSP("sendSSPRequest", ad_space, ssp_id, searchId, placement_id);
}

void Usage::sendSSPFill(int ad_space, int ssp_id, std::string_view searchId, std::string_view placement_id)
{
    SendSSP("sendSSPFill", ad_space, ssp_id, searchId, placement_id);
}

void Usage::sendSSPEd(int ad_space, int ssp_id, std::string_view searchId, std::string_view placement_id)
{
    SendSSP("sendSSPEd", ad_space, ssp_id, searchId, placement_id);
}

void Usage::sendSSPClick(int ad_space, int ssp_id, std::string_view searchId, std::string_view placement_id)
{
    SendSSP("sendSSPClick", ad_space, ssp_id, searchId, placement_id);
}

std::string Usage::getToken()
{
    BridgeValue token = Call(m_Entry, "getToken");
    auto* text = std::get_if<std::string>(&token);
    return text ? std::move(*text) : std::string();
}

ABTest::ABTest(BridgeObject entry) : mABTestManager(AsObject(Call(entry, "abtest"))) {}

std::string ABTest::GetParamStringValue(std::string_view paramName, std::string_view defaultValue)
{
    // The default travels with the request and is also the fallback below when the reply is not
    // text. An empty text reply counts as an answer and is returned as it is.
    BridgeValue value = Call(mABTestManager, "getParamStringValue", {Text(paramName), Text(defaultValue)});
    auto* text = std::get_if<std::string>(&value);
    return text ? std::move(*text) : std::string(defaultValue);
}

void ABTest::triggerDiversion(std::string_view diversion)
{
    if (diversion == kDefaultDiversion)
        return;
    Call(mABTestManager, "triggerDiversion", {Text(diversion)});
}

void UsageExtend::recordExtend(Usage& usage, std::string_view path, const TextMap& dirc)
{
    usage.record(path, ToUsageMap(dirc));
}

std::optional<Tarnel::Wrapper>& Tarnel::Held()
{
    // Created on the first call, so it does not depend on the order in which globals of other
    // source files are set up.
    static std::optional<Wrapper> held;
    return held;
}

BridgeObject Tarnel::bbase()
{
    return Bridge().GetEntryObject();
}

Tarnel::Wrapper& Tarnel::instance()
{
    std::optional<Wrapper>& held = Held();
    if (!held)
    {
        // One entry object serves both parts. If a bridge call throws here, nothing is held yet
        // and the next use tries again.
        const BridgeObject entry = bbase();
        held.emplace(Wrapper{Usage(entry), ABTest(entry)});
    }
    return *held;
}

void Tarnel::Install(Services::IPublisherBridge* bridge)
{
    g_Bridge = bridge ? bridge : &g_NullBridge;
    // Destroys the wrapper, so references taken earlier from instance, usage or abTest are
    // dangling after this; fetch them again after an install.
    Held().reset();
}

Services::IPublisherBridge& Tarnel::Bridge()
{
    return *g_Bridge;
}

}  // namespace Tarnel
