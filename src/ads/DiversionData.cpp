/*
 * Turns the JSON text of the two remote values into typed records, and a diversion record back
 * into text. Both Parse methods hand ParseTwoEntries a small reader for one entry, and that reader
 * calls the Member overload matching each field's type. A failure at any depth comes back as false
 * or none, with the reason in the caller's `error`. ShouldShow works on the finished record and
 * reads its android entry alone.
 */
#include "ads/DiversionData.h"

#include <nlohmann/json.hpp>

#include <climits>

#include "ads/ABTestManager.h"
#include "analytics/NativeSample.h"

namespace Mirova
{

namespace
{
using nlohmann::json;

// Reads `name` of `object` into `out` when present; false (with `error`) when of the wrong type.
bool Member(const json& object, const char* entry, const char* name, std::string& out, std::string& error)
{
    // An absent member is a success and leaves `out` as it was, so the record's default survives.
    const auto it = object.find(name);
    if (it == object.end())
        return true;
    if (!it->is_string())
    {
        error = std::string(entry) + "." + name + " is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool Member(const json& object, const char* entry, const char* name, bool& out, std::string& error)
{
    const auto it = object.find(name);
    if (it == object.end())
        return true;
    if (!it->is_boolean())
    {
        error = std::string(entry) + "." + name + " is not true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool Member(const json& object, const char* entry, const char* name, int& out, std::string& error)
{
    const auto it = object.find(name);
    if (it == object.end())
        return true;
    // A fraction such as 1.5, and even 5.0, counts as a float and is refused. The range is checked
    // as long long before narrowing, so 3000000000 is an error and not a wrapped int.
    if (!it->is_number_integer() || it->get<long long>() < INT_MIN || it->get<long long>() > INT_MAX)
    {
        error = std::string(entry) + "." + name + " is not a whole number";
        return false;
    }
    out = it->get<int>();
    return true;
}

// The top object and its two entries; `read` fills one entry from its object.
template <class Record, class ReadEntry>
std::optional<Record> ParseTwoEntries(std::string_view text, std::string& error, ReadEntry read)
{
    // The last argument turns exceptions off: bad text gives a discarded value, tested next, where
    // the default would throw.
    const json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded())
    {
        error = "not JSON";
        return std::nullopt;
    }
    if (!parsed.is_object())
    {
        error = "not a JSON object";
        return std::nullopt;
    }
    // The record is handed out only after both entries pass, so a caller gets no half-filled one.
    Record record;
    for (auto [name, entry] : {std::pair{"ios", &record.ios}, std::pair{"android", &record.android}})
    {
        const auto it = parsed.find(name);
        if (it == parsed.end())
            continue;
        // An explicit null is present but is no object, so "android": null fails, while leaving
        // the member out keeps the defaults.
        if (!it->is_object())
        {
            error = std::string(name) + " is not an object";
            return std::nullopt;
        }
        if (!read(*it, name, *entry, error))
            return std::nullopt;
    }
    return record;
}
}  // namespace

bool DiversionData::ShouldShow() const
{
    if (!android.should_show)
        return false;
    // "ALL" skips the country lookup. With "DE" on a device reporting "US", the answer is false
    // and the group is not asked.
    if (android.country != "ALL" && android.country != NativeSample::GetCountryCode())
        return false;
    return ABTestManager::HasDiversionEntrance();
}

std::optional<DiversionData> DiversionData::Parse(std::string_view text, std::string& error)
{
    return ParseTwoEntries<DiversionData>(
        text, error,
        [](const json& object, const char* entry, DiversionShouldShowData& out, std::string& why)
        {
            // The && chain stops at the first member of a wrong type, so `why` names that one.
            return Member(object, entry, "should_show", out.should_show, why) &&
                   Member(object, entry, "deeplink", out.deeplink, why) &&
                   Member(object, entry, "videolink", out.videolink, why) &&
                   Member(object, entry, "appname", out.appname, why) &&
                   Member(object, entry, "country", out.country, why) &&
                   Member(object, entry, "pkgName", out.pkgName, why);
        });
}

std::string DiversionData::ToText() const
{
    auto entry = [](const DiversionShouldShowData& d)
    {
        // ordered_json keeps the order of insertion, where plain json sorts its keys, so the order
        // of these lines is the order in the text.
        nlohmann::ordered_json out;
        out["should_show"] = d.should_show;
        out["deeplink"] = d.deeplink;
        out["videolink"] = d.videolink;
        out["appname"] = d.appname;
        out["country"] = d.country;
        out["pkgName"] = d.pkgName;
        return out;
    };
    nlohmann::ordered_json out;
    out["ios"] = entry(ios);
    out["android"] = entry(android);
    return out.dump();
}

std::optional<ScoreConfigData> ScoreConfigData::Parse(std::string_view text, std::string& error)
{
    return ParseTwoEntries<ScoreConfigData>(
        text, error,
        [](const json& object, const char* entry, ScoreShouldShowData& out, std::string& why)
        {
            return Member(object, entry, "version", out.version, why) &&
                   Member(object, entry, "should_show", out.should_show, why);
        });
}

}  // namespace Mirova
