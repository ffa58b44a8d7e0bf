// RemoteConfigManager: the remote configuration with its built-in defaults. Not fetched yet:
// Init only marks the start-up call.
#pragma once

namespace Mirova
{

class RemoteConfigManager
{
public:
    // Once, when the tables and configuration are in. Nothing is fetched yet.
    static void Init();
};

}  // namespace Mirova
