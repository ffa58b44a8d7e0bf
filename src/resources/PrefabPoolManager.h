// PrefabPoolManager: the pools of short-lived display objects (score icons, emojis, light balls,
// shelf items), one per pool key, on the start scene for the whole run. Game code spawns a copy
// by key and despawns it when done; the copy returned last goes out first. Depends on PrefabPool,
// the asset table and the resource service (layout templates are loaded by asset id in Init).
//
// Layout fields (three lists of the same length):
//   { "type": "PrefabPoolManager",
//     "PoolKeys": [13001, ...],
//     "PoolValues": [ { "PrefabSource": 13001, "Count": 10 }, ... ],   PrefabSource: an asset id
//     "PoolInfo": ["smile_icon", ...] }
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "resources/PoolPrefabBase.h"
#include "resources/PrefabPool.h"

namespace Mirova
{

class PrefabPoolManager final : public Engine::Component
{
    MIROVA_COMPONENT(PrefabPoolManager)

public:
    // The manager that woke last and is still alive; null before.
    static PrefabPoolManager* Instance() { return s_Instance.Get(); }
    // Source of the keys given to pools made at run time for a template whose key is taken: the
    // first such pool gets -2147483647, the next one more.
    inline static int HashKeyIndex = std::numeric_limits<int>::min();

    void VisitFields(Engine::FieldVisitor& v) override;

    // Creates the pools the layout lists, once during preload (the asset table must be in):
    // a key that has a pool already is skipped; a pool whose template cannot be loaded is logged
    // and left out.
    void Init();

    // None (logged) when the key has no pool.
    PoolPrefabBase* Spawn(int assetId);
    // None as well when the copy is not a T; it then goes straight back (logged).
    template <class T>
    T* Spawn(int assetId)
    {
        PoolPrefabBase* instance = Spawn(assetId);
        T* typed = dynamic_cast<T*>(instance);
        if (instance && !typed)
            TakeBackWrongType(*instance, T::kTypeName);
        return typed;
    }
    // Takes the copy back into the pool its AssetId names; nothing happens without such a pool.
    void Despawn(PoolPrefabBase* instance);
    bool IsInPool(int assetId) const { return Pools.find(assetId) != Pools.end(); }
    // A pool of `poolSize` copies of a live template. While the template's AssetId has a pool,
    // the template gets the next run-time key. Answers whether its key was changed.
    bool CreatePool(PoolPrefabBase* prefabSource, int poolSize, bool keepAsPrefabSource);

    // Forgets every pool and the layout lists; the copies are not destroyed.
    void Clear();
    // Destroys the idle copies of every pool.
    void Purge();
    // Free and used copies of all pools.
    int GetTotalCount() const;

    std::vector<int> PoolKeys;
    std::vector<std::shared_ptr<PrefabPool>> PoolValues;
    std::vector<std::string> PoolInfo;
    std::map<int, std::string> PoolInfoDictionary;
    std::map<int, std::shared_ptr<PrefabPool>> Pools;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TakeBackWrongType(PoolPrefabBase& instance, const char* wantedType);
    // The template of a layout pool: the asset instantiated, dormant, below an inactive holder.
    PoolPrefabBase* LoadPrefabSource(int assetId, int key);
    Engine::SceneObject& TemplateHolder();

    inline static Engine::Ref<PrefabPoolManager> s_Instance;
    Engine::Ref<Engine::SceneObject> m_TemplateHolder;
};

}  // namespace Mirova
