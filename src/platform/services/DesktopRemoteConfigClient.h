// DesktopRemoteConfigClient: the remote-config service on the desktop. Its values come from a
// file (a JSON object of keys to texts; numbers are taken as their text) or from an http/https
// address fetched with HttpClient. The dependency check answers "available" on the next frame;
// a fetch answers no sooner than kFetchDelaySeconds of game time later, as a service would. A
// failing or absent source makes the fetch fail (status 1) with one log line. Answers are
// delivered by timers of the current world, so on its main loop. Depends on IRemoteConfigClient,
// HttpClient and the engine's world timers.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/TimerManager.h"
#include "platform/services/HttpClient.h"
#include "platform/services/RemoteConfigClientBase.h"

namespace Services
{

class DesktopRemoteConfigClient final : public RemoteConfigClientBase
{
public:
    struct Source
    {
        std::string file;  // first choice when set
        std::string url;   // else this address
        // Else the address this answers at fetch time (the build setting); may be empty.
        std::function<std::string()> buildUrl;
    };

    static constexpr float kFetchDelaySeconds = 0.5f;

    explicit DesktopRemoteConfigClient(Source source,
                                       std::chrono::milliseconds timeout = HttpClient::kDefaultTimeout);
    ~DesktopRemoteConfigClient() override;

    void CheckAndFixDependencies(std::function<void(int status)> done) override;
    void FetchAsync(int cacheAgeSeconds, std::function<void()> done) override;

    // Reads the values of a source's text; none (with the reason) when it is not a JSON object.
    // Members that are neither texts nor numbers are left out, each with one log line.
    static std::optional<Values> ParseValues(std::string_view text, std::string& error);
    // Blocks until a download of the source has finished or `timeout` passes (it is still handed
    // over on a later frame); whether one has. For tests: the main loop never waits.
    bool WaitForDownload(std::chrono::milliseconds timeout) { return m_Http.WaitForFinished(timeout); }
    // Where the values come from, as a log line shows it ("file X", "address Y", "none").
    std::string DescribeSource() const;

private:
    struct Fetch;
    void Finish(const std::shared_ptr<Fetch>& fetch);

    Source m_Source;
    HttpClient m_Http;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Services
