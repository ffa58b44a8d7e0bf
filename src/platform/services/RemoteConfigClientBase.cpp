/*
 * Values move one way: Succeed stages a fetched map, Activate makes it the one read, and GetString
 * looks there before the defaults.
 */
#include "platform/services/RemoteConfigClientBase.h"

namespace Services
{

bool RemoteConfigClientBase::Activate()
{
    if (!m_Fetched)
        return false;
    m_Active = std::move(*m_Fetched);
    // A moved-from optional still holds a value; without the reset a second Activate would return
    // true and install the moved-out map.
    m_Fetched.reset();
    return true;
}

std::string RemoteConfigClientBase::GetString(std::string_view key) const
{
    if (const auto it = m_Active.find(key); it != m_Active.end())
        return it->second;
    if (const auto it = m_Defaults.find(key); it != m_Defaults.end())
        return RemoteConfigValueText(it->second);
    return {};
}

void RemoteConfigClientBase::BeginFetch()
{
    m_LastStatus = kFetchPending;
    m_LastReason.clear();
}

void RemoteConfigClientBase::Succeed(Values values)
{
    m_Fetched = std::move(values);
    m_LastStatus = kFetchSuccess;
    m_LastReason.clear();
}

void RemoteConfigClientBase::Fail(std::string reason)
{
    // m_Fetched is left alone, so values from an earlier success can still be activated.
    m_LastStatus = kFetchFailure;
    m_LastReason = std::move(reason);
}

}  // namespace Services
