// RemoteConfigClientBase: what every remote-config client keeps the same way: the defaults, the
// values of the last fetch until they are activated, the activated ones, and the last fetch's
// status and failure reason. A client derives from it and says how a fetch ends (Succeed, Fail).
// Depends on IRemoteConfigClient.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/services/IRemoteConfigClient.h"

namespace Services
{

class RemoteConfigClientBase : public IRemoteConfigClient
{
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    void SetDefaults(RemoteConfigDefaults defaults) override { m_Defaults = std::move(defaults); }
    int LastFetchStatus() const override { return m_LastStatus; }
    std::string LastFetchFailureReason() const override { return m_LastReason; }
    bool Activate() override;
    std::string GetString(std::string_view key) const override;

    const RemoteConfigDefaults& GetDefaults() const { return m_Defaults; }

protected:
    void BeginFetch();
    void Succeed(Values values);
    void Fail(std::string reason);

private:
    RemoteConfigDefaults m_Defaults;
    std::optional<Values> m_Fetched;
    Values m_Active;
    int m_LastStatus = kFetchPending;
    std::string m_LastReason;
};

}  // namespace Services
