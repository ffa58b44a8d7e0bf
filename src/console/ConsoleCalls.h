// The console's view of the player's state: `state NAME` answers a proxy's model as it is
// persisted, and `call NAME ARGS…` runs one named game operation for testers and answers its
// result. Both read the proxies through ProxyManager.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Mirova::ConsoleCalls
{

// "item", "user", "theme", "shop", "attribute", "olympic", "ad"; with `member` not empty only that
// member of the model ("Level", "Rank", "titles", ...). False with `error` set for an unknown name
// or member, or a proxy that is not registered yet.
bool State(const std::string& name, const std::string& member, nlohmann::json& result, std::string& error);

// "UserProxy.AddCoin" and the rest of the table; `args` are the words after the name.
bool Call(const std::string& name, const std::vector<std::string>& args, nlohmann::json& result,
          std::string& error);

// Every operation name, sorted, for the console's help text.
std::vector<std::string> Names();

}  // namespace Mirova::ConsoleCalls
