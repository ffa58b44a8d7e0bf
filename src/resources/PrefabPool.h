// PrefabPool: one pool of the pool manager. It keeps the template its copies are made from
// (PrefabSource), the copies waiting to be handed out (Free) and those handed out (Used); the
// copy returned last goes out first. Depends on PoolPrefabBase and the world's Instantiate.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace Engine
{
class SceneObject;
}

namespace Mirova
{

class PoolPrefabBase;
class PrefabPoolManager;

class PrefabPool
{
public:
    static constexpr int kDefaultCount = 10;

    // 0 until the lists exist (Initialize creates them).
    int FreeCount() const { return Free ? static_cast<int>(Free->size()) : 0; }
    int UsedCount() const { return Used ? static_cast<int>(Used->size()) : 0; }
    int TotalCount() const { return FreeCount() + UsedCount(); }
    // "{0} T{1}-U{2}:F{3}": template name ("null" without one), total, used, free.
    std::string ToString() const;

    // Initialises with the pool's own PrefabSource and Count.
    bool Initialize(Engine::SceneObject& root, PrefabPoolManager& manager, bool keepAsPrefabSource);
    // False without a template. Otherwise starts new lists holding `count` copies, each placed
    // below `root` and given OnInit; with `keepAsPrefabSource` the template itself moves below
    // `root` too.
    bool Initialize(PoolPrefabBase* prefabSource, int count, Engine::SceneObject& root,
                    PrefabPoolManager& manager, bool keepAsPrefabSource);
    // The idle copy returned last, else a new copy placed below the parent of the manager's
    // object; it is given OnSpawn. Null (logged "Pool PrefabSource is null") when a copy is
    // needed and the template is gone.
    PoolPrefabBase* New(PrefabPoolManager& manager);
    // Gives the copy OnDeSpawn and takes it back below `root`. A copy that is idle already is
    // refused (logged): it would otherwise be handed out twice.
    void Delete(PoolPrefabBase& instance, PrefabPoolManager& manager, Engine::SceneObject& root);
    // Destroys every idle copy.
    void Purge();

    Engine::Ref<PoolPrefabBase> PrefabSource;
    int Count = kDefaultCount;
    // The asset the manager loads PrefabSource from (layout pools); 0 for a pool made at run
    // time from a live template.
    int PrefabSourceAssetId = 0;
    // Copies destroyed by someone else read as null here and are skipped when handing out.
    std::optional<std::vector<Engine::Ref<PoolPrefabBase>>> Free;
    std::optional<std::vector<Engine::Ref<PoolPrefabBase>>> Used;

private:
    PoolPrefabBase* MakeCopy(Engine::SceneObject* parent, PrefabPoolManager& manager) const;
};

}  // namespace Mirova
