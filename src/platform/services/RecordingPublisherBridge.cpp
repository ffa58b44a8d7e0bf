/*
 * Object ids index a growing list of names; an object answered by a call is named from its target
 * and the method, so chains of calls read back as text.
 */
#include "platform/services/RecordingPublisherBridge.h"

namespace Services
{

BridgeObject RecordingPublisherBridge::Make(std::string name)
{
    // Slot 0 is taken by the empty name, so the first object made gets id 1.
    m_Names.push_back(std::move(name));
    return BridgeObject{static_cast<int>(m_Names.size() - 1)};
}

BridgeObject RecordingPublisherBridge::GetEntryObject()
{
    return Make("entry");
}

BridgeValue RecordingPublisherBridge::Call(BridgeObject target, std::string_view method,
                                           std::vector<BridgeValue> args)
{
    // A copy, since Make below may reallocate m_Names before the name is recorded.
    const std::string name =
        target.id > 0 && static_cast<std::size_t>(target.id) < m_Names.size() ? m_Names[target.id] : "null";
    BridgeValue answer;
    // The two text answers are tested before the "get" prefix, which would match them too.
    if (method == "getToken")
        answer = token;
    else if (method == "getParamStringValue")
    {
        const auto* param = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
        if (auto it = param ? params.find(*param) : params.end(); it != params.end())
            answer = it->second;
    }
    else if (method == "dp" || method == "quillo" || method == "abtest" || method.starts_with("get"))
        answer = Make(name + "." + std::string(method) + "()");
    m_Calls.push_back(CallRecord{name, std::string(method), std::move(args)});
    return answer;
}

}  // namespace Services
