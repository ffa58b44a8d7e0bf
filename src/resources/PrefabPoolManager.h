// PrefabPoolManager: the pools of spawned scene objects. Only the start-up call exists yet; the
// pools arrive with the object-pool work, so Init has nothing to fill.
#pragma once

namespace Mirova
{

class PrefabPoolManager
{
public:
    // The manager of the start scene once it exists; null until then.
    static PrefabPoolManager* Instance() { return nullptr; }
    void Init() {}
};

}  // namespace Mirova
