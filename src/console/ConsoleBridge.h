// The console's door to the host side's messages: `bridge METHOD [TEXT]` hands TEXT to the scene's
// BridgeHelper as the phone's native side would. Depends on BridgeHelper.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Mirova::ConsoleBridge
{

// Delivers the message and answers {"method","pushType","nonOrganic","stillLoading"} as they
// are afterwards; false (with `error`) when no BridgeHelper exists or the method is unknown.
bool Deliver(const std::string& method, const std::string& text, nlohmann::json& result, std::string& error);

}  // namespace Mirova::ConsoleBridge
