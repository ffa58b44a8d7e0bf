/*
 * Answers calls made by object number and method name, as a publisher SDK would. GetEntryObject
 * hands out the first object, and Call returns further objects, a token, a parameter text or an
 * empty value. Event and ad calls become JSON lines that WriteLine appends to a file, holding back
 * whatever could not be written. Parameters are looked up in two maps filled by the constructor,
 * and the token lives in the preference store. Calls that no branch accepts end in ReportUnknown.
 */
#include "platform/services/DesktopPublisherBridge.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"

namespace Services
{
namespace
{
// The SDK's objects as this side numbers them.
enum ObjectId : int
{
    // Callers reach the others through Call: from kEntry, "dp" leads to kUsageManager, "quillo" to
    // kQuillo and "abtest" to kABTestManager; kQuillo's "getNuvoManager" leads to kNuvoManager.
    kEntry = 1,
    kUsageManager,
    kQuillo,
    kNuvoManager,
    kABTestManager,
};

using Json = nlohmann::ordered_json;

// Recurses through nested maps and keeps their entry order, since Json is the ordered kind. When a
// key repeats, the later value replaces the earlier one. A value that is neither text, boxed nor a
// map becomes null.
Json ToJson(const BridgeValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* boxed = std::get_if<BridgeBoxed>(&value))
        return boxed->text;  // the text form the value was boxed from
    if (const auto* map = std::get_if<BridgeMap>(&value))
    {
        Json object = Json::object();
        for (const BridgeEntry& entry : map->entries)
            object[entry.key] = ToJson(entry.value);
        return object;
    }
    return nullptr;
}

// Null covers both a missing argument and one that isn't text, so callers need one test. The
// pointer refers into `args` and is good only as long as that vector is.
const std::string* TextArg(const std::vector<BridgeValue>& args, std::size_t index)
{
    return index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
}

// UTC with milliseconds: 1500 ms after the epoch gives "1970-01-01T00:00:01.500Z".
std::string TimeText(std::chrono::system_clock::time_point when)
{
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis % 1000));
}

// Makes 32 hex digits, one per draw from the random device.
std::string NewToken()
{
    std::random_device source;
    std::string token;
    constexpr const char* kHex = "0123456789abcdef";
    for (int i = 0; i < 32; ++i)
        token += kHex[source() % 16];
    return token;
}
}  // namespace

DesktopPublisherBridge::DesktopPublisherBridge(std::filesystem::path dataFolder,
                                               Engine::PreferenceStore& prefs,
                                               std::vector<std::pair<std::string, std::string>> abFlags,
                                               Clock clock)
    : m_AnalyticsPath(dataFolder / kAnalyticsFile),
      m_Prefs(prefs),
      m_Clock(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); }))
{
    // Assignment, not insertion, is what lets a later flag replace an earlier one of the same
    // name.
    for (auto& [name, value] : abFlags)
        m_AbFlags[name] = value;
    LoadAbFile(dataFolder / kAbFile);
}

// Splits at the first '=' only: "a=b=c" gives "a" and "b=c", and "a=" is accepted with an empty
// value.
bool DesktopPublisherBridge::ParseAbFlag(std::string_view flag, std::pair<std::string, std::string>& out)
{
    const std::size_t equals = flag.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return false;
    out = {std::string(flag.substr(0, equals)), std::string(flag.substr(equals + 1))};
    return true;
}

void DesktopPublisherBridge::LoadAbFile(const std::filesystem::path& path)
{
    if (!Engine::FileSystem::Exists(path))
        return;
    const auto text = Engine::FileSystem::ReadAllText(path);
    if (!text)
        return;  // the file system has said why
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object, so the
    // check below catches it too.
    const Json parsed = Json::parse(*text, nullptr, false);
    if (!parsed.is_object())
    {
        Engine::Log::Warning("ab.json: not a JSON object; its A/B parameters are ignored.");
        return;
    }
    for (const auto& [name, value] : parsed.items())
    {
        // Parameters are handed out as text, so the whole number 3 is kept as "3". Fractions,
        // booleans, null and nested values are skipped one by one, without losing the rest.
        if (value.is_string())
            m_AbFile[name] = value.get<std::string>();
        else if (value.is_number_integer())
            m_AbFile[name] = value.dump();
        else
            Engine::Log::Warning("ab.json: the value of " + Json(name).dump() +
                                 " is not a text or a whole number; it is ignored.");
    }
}

std::string DesktopPublisherBridge::ParamValue(const std::string& name, const std::string& defaultValue) const
{
    if (auto it = m_AbFlags.find(name); it != m_AbFlags.end())
        return it->second;
    if (auto it = m_AbFile.find(name); it != m_AbFile.end())
        return it->second;
    return defaultValue;
}

std::string DesktopPublisherBridge::Token()
{
    std::string token = m_Prefs.GetString(kTokenKey);
    // An empty stored text counts as no token, so a new one is made and saved before it is
    // returned.
    if (token.empty())
    {
        token = NewToken();
        m_Prefs.SetString(kTokenKey, token);
    }
    return token;
}

// The line joins m_Unwritten before the file is opened, so no failure below can lose it while the
// program runs, and older held lines go out first.
void DesktopPublisherBridge::WriteLine(std::string line)
{
    m_Unwritten += line;
    m_Unwritten += '\n';
    m_Recent.push_back(std::move(line));
    if (m_Recent.size() > kKeptLines)
        m_Recent.pop_front();
    const int fd = ::open(m_AnalyticsPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0)
    {
        while (!m_Unwritten.empty())
        {
            // A write may take only part of the bytes. What was taken is erased and the loop goes
            // on, so after an error m_Unwritten starts exactly where the file stopped, even in
            // mid-line.
            const ssize_t written = ::write(fd, m_Unwritten.data(), m_Unwritten.size());
            if (written < 0 && errno == EINTR)
                continue;
            // A write of 0 bytes sets no errno, so EIO stands in for it; stopping here also keeps
            // the loop from spinning.
            if (written <= 0)
            {
                error = written < 0 ? errno : EIO;
                break;
            }
            m_Unwritten.erase(0, static_cast<std::size_t>(written));
        }
        ::close(fd);
    }
    if (error == 0)
    {
        m_WriteFailing = false;
        return;
    }
    // Logs only the first failure in a row; a successful write clears the flag, so a later failure
    // is logged again.
    if (!m_WriteFailing)
        Engine::Log::Error("Analytics: cannot write " + m_AnalyticsPath.string() + ": " +
                           std::strerror(error) + "; the lines are kept and written with the next one.");
    m_WriteFailing = true;
}

// Warns once per object and method, using keys such as "2.foo", so a call repeated often doesn't
// fill the log.
void DesktopPublisherBridge::ReportUnknown(BridgeObject target, std::string_view method)
{
    std::string name = std::to_string(target.id) + "." + std::string(method);
    if (std::find(m_ReportedUnknown.begin(), m_ReportedUnknown.end(), name) != m_ReportedUnknown.end())
        return;
    Engine::Log::Warning("Publisher bridge: no method '" + std::string(method) + "' on object " +
                         std::to_string(target.id) + "; the call does nothing.");
    m_ReportedUnknown.push_back(std::move(name));
}

BridgeObject DesktopPublisherBridge::GetEntryObject()
{
    return BridgeObject{kEntry};
}

// A handled method returns from inside the switch. A `break` means no match, and that includes a
// known name whose required text argument is missing: "record" without a text path is reported as
// unknown.
BridgeValue DesktopPublisherBridge::Call(BridgeObject target, std::string_view method,
                                         std::vector<BridgeValue> args)
{
    // Builds a new object so that "time" comes first in each line, followed by the caller's keys
    // in their order.
    const auto report = [&](Json line)
    {
        Json ordered = Json::object();
        ordered["time"] = TimeText(m_Clock());
        for (auto& [key, value] : line.items())
            ordered[key] = value;
        WriteLine(ordered.dump());
    };
    const auto argsJson = [&]
    {
        Json list = Json::array();
        for (const BridgeValue& arg : args)
            list.push_back(ToJson(arg));
        return list;
    };
    switch (target.id)
    {
        case kEntry:
            if (method == "dp")
                return BridgeObject{kUsageManager};
            if (method == "quillo")
                return BridgeObject{kQuillo};
            if (method == "abtest")
                return BridgeObject{kABTestManager};
            if (method == "getToken")
                return Token();
            break;
        case kQuillo:
            if (method == "getNuvoManager")
                return BridgeObject{kNuvoManager};
            break;
        case kUsageManager:
            if (method == "record" && TextArg(args, 0))
            {
                report(Json{{"path", *TextArg(args, 0)},
                            {"params", args.size() > 1 ? ToJson(args[1]) : Json::object()}});
                return {};
            }
            if (method == "recordADShouldShow" || method == "recordADShown" || method == "recordADClick")
            {
                report(Json{{"call", std::string(method)}, {"args", argsJson()}});
                return {};
            }
            break;
        case kNuvoManager:
            // Matches by prefix, so each method starting with "sendSSP" is recorded under its own
            // name.
            if (method.starts_with("sendSSP"))
            {
                report(Json{{"call", std::string(method)}, {"args", argsJson()}});
                return {};
            }
            break;
        case kABTestManager:
            if (method == "getParamStringValue" && TextArg(args, 0))
            {
                // A missing or non-text default counts as an empty text.
                const std::string* fallback = TextArg(args, 1);
                return ParamValue(*TextArg(args, 0), fallback ? *fallback : std::string());
            }
            if (method == "triggerDiversion" && TextArg(args, 0))
            {
                // "DIV_DEFAULT" is accepted but leaves no line.
                if (*TextArg(args, 0) != "DIV_DEFAULT")
                    report(Json{{"call", "triggerDiversion"}, {"args", argsJson()}});
                return {};
            }
            break;
        default:
            break;
    }
    ReportUnknown(target, method);
    return {};
}

}  // namespace Services
