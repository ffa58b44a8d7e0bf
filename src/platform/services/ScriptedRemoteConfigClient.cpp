/*
 * Queues each answer as a closure that Pump runs in the order asked; the status, values and
 * outcome are read at that moment, so a script may change them after the request.
 */
#include "platform/services/ScriptedRemoteConfigClient.h"

namespace Services
{

void ScriptedRemoteConfigClient::CheckAndFixDependencies(std::function<void(int status)> done)
{
    m_Due.push_back(
        [this, done = std::move(done)]
        {
            if (done)
                done(dependencyStatus);
        });
}

void ScriptedRemoteConfigClient::FetchAsync(int cacheAgeSeconds, std::function<void()> done)
{
    m_Fetches.push_back(cacheAgeSeconds);
    BeginFetch();
    m_Due.push_back(
        [this, done = std::move(done)]
        {
            if (fetchSucceeds)
                Succeed(remoteValues);
            else
                Fail(failureReason);
            if (done)
                done();
        });
}

int ScriptedRemoteConfigClient::Pump()
{
    std::vector<std::function<void()>> due;
    // Emptying m_Due first lets an answer ask for more without disturbing this loop; those
    // requests wait for the next Pump and are not counted here.
    due.swap(m_Due);
    for (auto& answer : due)
        answer();
    return static_cast<int>(due.size());
}

}  // namespace Services
