// DesktopPublisherBridge: the publisher SDK's stand-in on the desktop. It plays the SDK's side
// of the bridge: every event record and ad report goes as one JSON line to "analytics.jsonl" in
// the data folder, A/B parameters come from the command line's `--ab name=value` pairs, then
// from an optional "ab.json" there (an object of names to texts or whole numbers), else the
// caller's default; the user token is a random one made once per installation and kept in the
// preference store. The token is a secret: it goes into no log line and no analytics line.
// The last kKeptLines lines are also kept, for the console.
// Depends on IPublisherBridge, the engine's log and preference store, nlohmann-json, POSIX.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/IPublisherBridge.h"

namespace Engine
{
class PreferenceStore;
}

namespace Services
{

class DesktopPublisherBridge final : public IPublisherBridge
{
public:
    static constexpr const char* kAnalyticsFile = "analytics.jsonl";
    static constexpr const char* kAbFile = "ab.json";
    static constexpr const char* kTokenKey = "Publisher.UserToken";
    static constexpr std::size_t kKeptLines = 200;

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // `abFlags` in command-line order (a later name wins); "ab.json" is read here, once.
    DesktopPublisherBridge(std::filesystem::path dataFolder, Engine::PreferenceStore& prefs,
                           std::vector<std::pair<std::string, std::string>> abFlags = {}, Clock clock = {});

    BridgeObject GetEntryObject() override;
    BridgeValue Call(BridgeObject target, std::string_view method, std::vector<BridgeValue> args) override;

    const std::filesystem::path& GetAnalyticsPath() const { return m_AnalyticsPath; }
    // The last lines made, oldest first, at most kKeptLines, without their line ends; a line
    // whose write failed is here too (it waits for the next write).
    const std::deque<std::string>& RecentLines() const { return m_Recent; }

    // Splits one `--ab` value "name=value"; false when there is no '=' or the name is empty.
    static bool ParseAbFlag(std::string_view flag, std::pair<std::string, std::string>& out);

private:
    void LoadAbFile(const std::filesystem::path& path);
    std::string ParamValue(const std::string& name, const std::string& defaultValue) const;
    std::string Token();
    void WriteLine(std::string line);
    void ReportUnknown(BridgeObject target, std::string_view method);

    std::filesystem::path m_AnalyticsPath;
    Engine::PreferenceStore& m_Prefs;
    std::map<std::string, std::string, std::less<>> m_AbFile;
    std::map<std::string, std::string, std::less<>> m_AbFlags;
    Clock m_Clock;
    // Bytes not yet in the file, oldest first: a failed write keeps them for the next one.
    std::string m_Unwritten;
    bool m_WriteFailing = false;
    std::vector<std::string> m_ReportedUnknown;
    std::deque<std::string> m_Recent;
};

}  // namespace Services
