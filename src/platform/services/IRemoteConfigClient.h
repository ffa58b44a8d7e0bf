// The remote-configuration service as the game's remote-config manager sees it: a dependency
// check, defaults, one fetch, activation and reads as text. Completions come back later, always
// on the main loop and never from inside the call that started them.
// Implementations: the desktop source (DesktopRemoteConfigClient: a file or an HTTP address) and
// the scripted double of the tests (ScriptedRemoteConfigClient). Standard library only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Services
{

// A default as the service takes it: a boxed integer or a text.
using RemoteConfigValue = std::variant<std::int64_t, std::string>;
using RemoteConfigDefaults = std::map<std::string, RemoteConfigValue, std::less<>>;

// The integer or the text itself, as a read answers it.
std::string RemoteConfigValueText(const RemoteConfigValue& value);

class IRemoteConfigClient
{
public:
    // The dependency check's status: 0 the service can be used; anything else it cannot
    // (kUnavailableOther: unavailable for another reason).
    static constexpr int kDependencyAvailable = 0;
    static constexpr int kUnavailableOther = 7;
    // LastFetchStatus: success, failure; any other value: no fetch has finished.
    static constexpr int kFetchSuccess = 0;
    static constexpr int kFetchFailure = 1;
    static constexpr int kFetchPending = -1;

    virtual ~IRemoteConfigClient() = default;

    // Answers the status on the main loop.
    virtual void CheckAndFixDependencies(std::function<void(int status)> done) = 0;
    // Replaces the defaults; reads fall back to them for keys the activated values lack.
    virtual void SetDefaults(RemoteConfigDefaults defaults) = 0;
    // Fetches values no older than `cacheAgeSeconds` (0: from the source now); `done` runs on the
    // main loop when LastFetchStatus has its answer. The fetched values are not read until
    // Activate.
    virtual void FetchAsync(int cacheAgeSeconds, std::function<void()> done) = 0;
    virtual int LastFetchStatus() const = 0;
    // Why the last fetch failed (empty otherwise).
    virtual std::string LastFetchFailureReason() const = 0;
    // Makes the last fetched values the ones read; false when there was nothing to activate.
    virtual bool Activate() = 0;
    // The activated value, else the default, as text; empty for an unknown key.
    virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace Services
