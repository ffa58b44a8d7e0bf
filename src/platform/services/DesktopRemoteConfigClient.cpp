/*
 * Loads key/value settings from a local file or a web address and hands them to the base class
 * through Succeed or Fail. A shared Fetch record carries one request: the source's answer is
 * written into it, and two timers of the current world bring it to Finish, which waits for both
 * the answer and the delay. A file is read at once on the calling thread, while a download is run
 * by m_Http and its callback comes out of m_Http.Poll. Timer callbacks test the shared m_Alive
 * flag before they touch the client, since they can outlive it.
 */
#include "platform/services/DesktopRemoteConfigClient.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/services/UrlOpener.h"

namespace Services
{

// One fetch in flight: done when both the delay has passed and the source has answered.
struct DesktopRemoteConfigClient::Fetch
{
    // Doubles as the mark of an open fetch: Finish empties it on delivery, so later timer calls
    // return early.
    std::function<void()> done;
    bool delayPassed = false;
    bool answered = false;
    // Empty after an answer means failure, and `error` then holds the reason.
    std::optional<Values> values;
    std::string error;
    bool noSource = false;  // nothing configured: logged as information, not as a warning
    Engine::TimerId poll = Engine::kNoTimer;
};

namespace
{
constexpr std::size_t kMaxFileBytes = 1u << 20;

std::optional<std::string> ReadFile(const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "cannot read the file '" + path + "'";
        return std::nullopt;
    }
    std::string text;
    // One byte above the limit is asked for: 1048576 bytes still pass, while a 1048577th byte
    // proves the file too large without reading the rest.
    text.resize(kMaxFileBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer leaves the stream in a failed state, but gcount still tells
    // how many bytes came.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileBytes)
    {
        error = "the file '" + path + "' is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    return text;
}
}  // namespace

DesktopRemoteConfigClient::DesktopRemoteConfigClient(Source source, std::chrono::milliseconds timeout)
    : m_Source(std::move(source)), m_Http(timeout)
{
}

DesktopRemoteConfigClient::~DesktopRemoteConfigClient()
{
    *m_Alive = false;
}

void DesktopRemoteConfigClient::CheckAndFixDependencies(std::function<void(int status)> done)
{
    Engine::World* world = Engine::World::Current();
    if (world == nullptr)
    {
        Engine::Log::Error("DesktopRemoteConfigClient: no world runs; the dependency check cannot answer");
        return;
    }
    // The flag is captured by value instead of `this`, so the callback can find out that the
    // client is gone without reading a member.
    world->GetTimers().Once(0,
                            [alive = m_Alive, done = std::move(done)]
                            {
                                if (*alive && done)
                                    done(kDependencyAvailable);
                            });
}

std::string DesktopRemoteConfigClient::DescribeSource() const
{
    if (!m_Source.file.empty())
        return "file '" + m_Source.file + "'";
    // Keeps the order FetchAsync uses: file, then url, then buildUrl. buildUrl is called anew
    // here, so the text shows what it answers now.
    const std::string url = !m_Source.url.empty() ? m_Source.url
                            : m_Source.buildUrl   ? m_Source.buildUrl()
                                                  : "";
    if (!url.empty())
        return "address '" + url.substr(0, 200) + "'";
    return "none";
}

void DesktopRemoteConfigClient::FetchAsync(int /*cacheAgeSeconds: every fetch reads the source*/,
                                           std::function<void()> done)
{
    Engine::World* world = Engine::World::Current();
    if (world == nullptr)
    {
        Engine::Log::Error("DesktopRemoteConfigClient: no world runs; the fetch cannot answer");
        return;
    }
    auto fetch = std::make_shared<Fetch>();
    fetch->done = std::move(done);
    BeginFetch();

    // Stores the result and delivers nothing. On a parse failure ParseValues overwrites `error`,
    // so the record gets the parser's reason. It holds the record and not the client, which works
    // because ParseValues is static.
    auto answer = [fetch](std::optional<std::string> text, std::string error)
    {
        fetch->answered = true;
        if (text)
            fetch->values = ParseValues(*text, error);
        if (!fetch->values)
            fetch->error = error;
    };
    const std::string url = !m_Source.url.empty() ? m_Source.url
                            : m_Source.buildUrl   ? m_Source.buildUrl()
                                                  : "";
    // A file wins even when an address is set too. Its answer is known before this call returns,
    // yet it still waits for the delay.
    if (!m_Source.file.empty())
    {
        std::string error;
        std::optional<std::string> text = ReadFile(m_Source.file, error);
        answer(std::move(text), error);
    }
    else if (url.empty())
    {
        fetch->noSource = true;
        answer(std::nullopt,
               "no remote-config source is set (--remote-config, --remote-config-url or the build "
               "setting RemoteConfigUrl)");
    }
    else if (!UrlOpener::IsWebAddress(url))
        answer(std::nullopt, UrlOpener::RefusalMessage("DesktopRemoteConfigClient", url));
    else
    {
        m_Http.Get(url,
                   [answer](const HttpResponse& response)
                   {
                       if (response.Ok())
                           answer(response.body, {});
                       else
                           answer(std::nullopt, "'" + response.url.substr(0, 200) + "': " + response.error);
                   });
    }
    // Delivered by Finish once the delay has passed and the source has answered; the worker's
    // answer is picked up once a frame until then.
    Engine::TimerManager& timers = world->GetTimers();
    // `this` may be used only after the flag test. Poll can run the download's callback, so Finish
    // comes after it and sees the answer in the same tick.
    fetch->poll = timers.Repeat(
        0,
        [alive = m_Alive, this, fetch]
        {
            if (!*alive)
                return;
            m_Http.Poll();
            Finish(fetch);
        },
        nullptr, Engine::TimerClock::Real);
    timers.Once(kFetchDelaySeconds,
                [alive = m_Alive, this, fetch]
                {
                    // Written to the shared record, which this lambda keeps alive, so it needs no
                    // living client.
                    fetch->delayPassed = true;
                    if (*alive)
                        Finish(fetch);
                });
}

void DesktopRemoteConfigClient::Finish(const std::shared_ptr<Fetch>& fetch)
{
    // Both timers call this, and the later of delay and answer gets through. A file's answer waits
    // for the 0.5 s delay; a download that takes 2 s is delivered by the poll timer once it
    // arrives.
    if (!fetch->delayPassed || !fetch->answered || !fetch->done)
        return;
    if (Engine::World* world = Engine::World::Current())
        world->GetTimers().Cancel(fetch->poll);
    if (fetch->values)
    {
        Engine::Log::Info("DesktopRemoteConfigClient: fetched " + std::to_string(fetch->values->size()) +
                          " values from the " + DescribeSource());
        // The size is logged above because the values are moved away here. Succeed and Fail run
        // before `done`, so the callback finds the outcome already set.
        Succeed(std::move(*fetch->values));
    }
    else
    {
        const std::string line = "DesktopRemoteConfigClient: the fetch failed: " + fetch->error;
        fetch->noSource ? Engine::Log::Info(line) : Engine::Log::Warning(line);
        Fail(fetch->error);
    }
    // The callback is taken out and the field emptied before the call, so a callback that starts
    // another fetch or ends this client meets no half-finished state. No member is touched after
    // it.
    std::function<void()> done = std::move(fetch->done);
    fetch->done = nullptr;
    done();
}

std::optional<DesktopRemoteConfigClient::Values> DesktopRemoteConfigClient::ParseValues(std::string_view text,
                                                                                        std::string& error)
{
    // With exceptions switched off by the last argument, bad JSON comes back as a discarded value
    // and is tested below.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
    {
        error = parsed.is_discarded() ? "the values are not JSON" : "the values are not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : parsed.items())
    {
        // One unfit member does not fail the whole set: {"a":"x","b":2,"c":true} gives a = "x" and
        // b = "2", and c is logged and skipped.
        if (value.is_string())
            values.emplace(key, value.get<std::string>());
        else if (value.is_number())
            values.emplace(key, value.dump());
        else
            Engine::Log::Warning("DesktopRemoteConfigClient: the value of '" + key.substr(0, 100) +
                                 "' is neither a text nor a number; it is left out");
    }
    return values;
}

}  // namespace Services
