// RecordingPublisherBridge: the publisher bridge of the tests. It keeps every call in order,
// with the object it was made on named by the calls that produced it ("entry", "entry.dp()",
// "entry.quillo().getNuvoManager()"); methods whose name starts with "get" on the entry or its
// modules, and "dp", "quillo" and "abtest", answer a new object, except the two that answer
// texts: "getToken" (the token set here) and "getParamStringValue" (a set answer, else none).
// Depends on IPublisherBridge.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/IPublisherBridge.h"

namespace Services
{

class RecordingPublisherBridge final : public IPublisherBridge
{
public:
    struct CallRecord
    {
        std::string target;  // the object's name
        std::string method;
        std::vector<BridgeValue> args;
    };

    BridgeObject GetEntryObject() override;
    BridgeValue Call(BridgeObject target, std::string_view method, std::vector<BridgeValue> args) override;

    const std::vector<CallRecord>& GetCalls() const { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }

    std::string token;
    // getParamStringValue's answers by parameter name; an absent name answers none.
    std::map<std::string, std::string, std::less<>> params;

private:
    BridgeObject Make(std::string name);

    std::vector<std::string> m_Names{""};  // by object id; 0 is null
    std::vector<CallRecord> m_Calls;
};

}  // namespace Services
