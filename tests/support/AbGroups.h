// AbGroups: a test chooses its A/B groups the way the game receives them, from the publisher's
// service. For the object's life a recording publisher bridge answers the parameters set here
// (an unset one answers the default "0"); abMap is filled anew on entry and on exit, and the
// bridge installed before comes back on exit.
#pragma once

#include <map>
#include <string>

#include "ads/ABTestManager.h"
#include "analytics/Tarnel.h"
#include "platform/services/RecordingPublisherBridge.h"

namespace TestSupport
{

class AbGroups
{
public:
    using Params = std::map<std::string, std::string, std::less<>>;

    explicit AbGroups(Params params = {}) : m_Previous(&Tarnel::Tarnel::Bridge())
    {
        bridge.params = std::move(params);
        Tarnel::Tarnel::Install(&bridge);
        Mirova::ABTestManager::InitAB();
    }
    ~AbGroups()
    {
        Tarnel::Tarnel::Install(m_Previous);
        Mirova::ABTestManager::InitAB();
    }
    AbGroups(const AbGroups&) = delete;
    AbGroups& operator=(const AbGroups&) = delete;

    // What the service answers for `param` from now on.
    void Set(const std::string& param, int group) { bridge.params[param] = std::to_string(group); }
    void Set(const std::string& param, std::string answer) { bridge.params[param] = std::move(answer); }

    Services::RecordingPublisherBridge bridge;

private:
    Services::IPublisherBridge* m_Previous;
};

}  // namespace TestSupport
