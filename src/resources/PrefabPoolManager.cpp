/*
 * Turns the pool lists of a layout into live pools and routes spawn and despawn requests to them
 * by integer key. VisitFields reads the lists, Init loads each template through the asset table
 * and resource service and fills the pools, and from then on Spawn and Despawn look them up in
 * Pools. The lists and Pools share the same pool objects. A copy finds its way home by its
 * AssetId, so template keys are settled before copies are made.
 */
#include "resources/PrefabPoolManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/engine/Asset.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/ResourceComponent.h"
#include "resources/AssetTable.h"
#include "resources/PoolPrefabBase.h"
#include "shell/GameEntry.h"

namespace Mirova
{
namespace
{
constexpr const char* kTemplateHolderName = "PoolTemplates";
// Larger counts in a layout are taken for typing mistakes: each copy is a live object.
constexpr long long kMaxLayoutCount = 100000;

// One "PoolValues" entry; a wrong-shaped one becomes a pool without a template, so the lists
// stay aligned and Init leaves that position out.
std::shared_ptr<PrefabPool> ReadPool(const nlohmann::json& entry, std::size_t index)
{
    auto pool = std::make_shared<PrefabPool>();
    const auto bad = [index](const char* what)
    {
        Engine::Log::Warning(
            fmt::format("PrefabPoolManager: PoolValues[{0}] {1}; that pool gets no template.", index, what));
    };
    if (!entry.is_object())
    {
        bad("is not an object");
        return pool;
    }
    if (auto it = entry.find("Count"); it != entry.end())
    {
        // The type is tested first because get throws on a non-number. Accepted are 0 to 100000;
        // -1, 2.5 or "10" leave the default in place.
        if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= kMaxLayoutCount)
            pool->Count = it->get<int>();
        else
            Engine::Log::Warning(
                fmt::format("PrefabPoolManager: PoolValues[{0}].Count is not a count; {1} is used.", index,
                            PrefabPool::kDefaultCount));
    }
    // On each failing branch PrefabSourceAssetId stays 0, which Init reads as having nothing to
    // load.
    auto source = entry.find("PrefabSource");
    if (source == entry.end() || source->is_null())
        bad("names no PrefabSource");
    else if (!source->is_number_integer())
        bad("has a PrefabSource that is not an asset id");
    else
        pool->PrefabSourceAssetId = source->get<int>();
    return pool;
}

// Prefers the reference held by GameEntry and asks the framework's component registry only when
// that is null.
Framework::ResourceComponent* FindResource()
{
    return GameEntry::Resource ? GameEntry::Resource
                               : Framework::FrameworkComponent::Get<Framework::ResourceComponent>();
}
}  // namespace

// The pools pass through the visitor as one JSON value, because a pool is not itself a field type
// here. The same call serves writing and reading: the current pools are offered as JSON, and a
// changed value afterwards means that the visitor has read in a layout.
void PrefabPoolManager::VisitFields(Engine::FieldVisitor& v)
{
    v.Field("PoolKeys", PoolKeys);
    v.Field("PoolInfo", PoolInfo);

    nlohmann::json pools = nlohmann::json::array();
    for (const auto& pool : PoolValues)
    {
        nlohmann::json entry{{"PrefabSource", nullptr},
                             {"Count", pool ? pool->Count : PrefabPool::kDefaultCount}};
        // Pools made from a live template have asset id 0 and are written with a null
        // PrefabSource.
        if (pool && pool->PrefabSourceAssetId != 0)
            entry["PrefabSource"] = pool->PrefabSourceAssetId;
        pools.push_back(std::move(entry));
    }
    // A copy taken before the visit, to compare with what comes back. When both are equal the
    // existing pool objects stay, along with their templates and copies.
    const nlohmann::json written = pools;
    v.Field("PoolValues", pools);
    if (pools == written)
        return;  // written out, or read back unchanged
    PoolValues.clear();
    if (!pools.is_array())
    {
        Engine::Log::Warning("PrefabPoolManager: PoolValues is not a list; the layout has no pools.");
        return;
    }
    for (std::size_t i = 0; i < pools.size(); ++i)
        PoolValues.push_back(ReadPool(pools[i], i));
}

void PrefabPoolManager::Awake()
{
    s_Instance.Reset(this);
}

void PrefabPoolManager::OnDestroy()
{
    // A manager that woke later may have taken the place already; its registration must survive
    // the end of this one.
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

void PrefabPoolManager::Init()
{
    // The three lists are matched by position, so the shortest one sets the limit: 3 keys, 3
    // values and 2 infos make 2 pools.
    const std::size_t count = std::min({PoolKeys.size(), PoolValues.size(), PoolInfo.size()});
    if (PoolKeys.size() != count || PoolValues.size() != count || PoolInfo.size() != count)
        Engine::Log::Warning(
            fmt::format("PrefabPoolManager: the layout lists {0} PoolKeys, {1} PoolValues and {2} "
                        "PoolInfo; only the first {3} pools are made.",
                        PoolKeys.size(), PoolValues.size(), PoolInfo.size(), count));
    for (std::size_t i = 0; i < count; ++i)
    {
        const int key = PoolKeys[i];
        // The first entry with a key wins, and a repeated Init does not rebuild pools that exist.
        if (Pools.count(key))
            continue;
        PoolInfoDictionary[key] = PoolInfo[i];
        // A reference into PoolValues, so a pool put in place of a null entry shows up in the list
        // as well.
        std::shared_ptr<PrefabPool>& pool = PoolValues[i];
        if (!pool)
            pool = std::make_shared<PrefabPool>();
        // A template that is already live is kept; only a missing one is loaded.
        if (!pool->PrefabSource && pool->PrefabSourceAssetId != 0)
            pool->PrefabSource.Reset(LoadPrefabSource(pool->PrefabSourceAssetId, key));
        // False leaves the template below its inactive holder, while the copies go below the
        // manager's own object.
        if (pool->Initialize(GetSceneObject(), *this, false))
            Pools[key] = pool;
        else
            Engine::Log::Warning(fmt::format(
                "PrefabPoolManager: pool {0} ('{1}') has no template; it is not made.", key, PoolInfo[i]));
    }
}

// Resolves the id to a project path, loads the asset and instantiates it as a template. Each step
// that fails returns null, and Init then leaves the pool out.
PoolPrefabBase* PrefabPoolManager::LoadPrefabSource(int assetId, int key)
{
    const auto info = AssetTable::Instance().AssetInfoByAssetID(assetId);
    if (!info)
    {
        Engine::Log::Warning(
            fmt::format("PrefabPoolManager: the asset table has no entry {0} for pool {1}.", assetId, key));
        return nullptr;
    }
    Framework::ResourceComponent* resource = FindResource();
    if (!resource)
    {
        Engine::Log::Warning(fmt::format(
            "PrefabPoolManager: no resource service to load asset {0} for pool {1}.", assetId, key));
        return nullptr;
    }
    const auto asset = resource->LoadAssetSync<Engine::ObjectTemplateAsset>(info->ProjectPath());
    if (!asset)
    {
        Engine::Log::Warning(
            fmt::format("PrefabPoolManager: asset {0} ('{1}') for pool {2} is not an object template.",
                        assetId, info->ProjectPath(), key));
        return nullptr;
    }
    Engine::SceneObject* object =
        GetWorld().Instantiate(asset->GetJson(), &TemplateHolder(), asset->GetName());
    if (!object)
        return nullptr;
    auto* prefab = object->GetComponent<PoolPrefabBase>();
    if (!prefab)
    {
        Engine::Log::Warning(
            fmt::format("PrefabPoolManager: template '{0}' for pool {1} has no pooled component "
                        "(a PoolPrefabBase).",
                        info->ProjectPath(), key));
        // The instance was created only to serve as a template, so it is removed rather than left
        // under the holder.
        GetWorld().Destroy(object);
        return nullptr;
    }
    if (prefab->AssetId != key)
    {
        // Despawn finds the pool by the copy's AssetId: a copy with another one could never return.
        Engine::Log::Warning(
            fmt::format("PrefabPoolManager: template '{0}' has AssetId {1}; it takes the pool key {2}.",
                        info->ProjectPath(), prefab->AssetId, key));
        // Set before Init makes any copies from this template.
        prefab->AssetId = key;
    }
    return prefab;
}

Engine::SceneObject& PrefabPoolManager::TemplateHolder()
{
    // Made on first need and shared by all layout templates; if the holder has been destroyed, the
    // next call makes a new one.
    if (!m_TemplateHolder)
    {
        Engine::SceneObject* holder = GetWorld().CreateObject(kTemplateHolderName, &GetSceneObject());
        holder->SetActive(false);  // templates stay dormant: no callback of theirs ever runs
        m_TemplateHolder.Reset(holder);
    }
    return *m_TemplateHolder;
}

PoolPrefabBase* PrefabPoolManager::Spawn(int assetId)
{
    auto it = Pools.find(assetId);
    if (it == Pools.end())
    {
        Engine::Log::Warning(fmt::format("PrefabPoolManager.Spawn: no pool for key {0}.", assetId));
        return nullptr;
    }
    // Null here means that no idle copy was left and a new one could not be made.
    PoolPrefabBase* instance = it->second->New(*this);
    if (!instance)
        Engine::Log::Error("Pool instance is null: " + it->second->ToString());
    return instance;
}

// The copy has already had OnSpawn and stands in the Used list, so it goes back through Despawn,
// which gives it the matching OnDeSpawn.
void PrefabPoolManager::TakeBackWrongType(PoolPrefabBase& instance, const char* wantedType)
{
    Engine::Log::Warning(
        fmt::format("PrefabPoolManager.Spawn: pool {0} holds {1}, not {2}; the copy goes back.",
                    instance.AssetId, instance.GetTypeName(), wantedType));
    Despawn(&instance);
}

void PrefabPoolManager::Despawn(PoolPrefabBase* instance)
{
    if (!instance)
        return;
    // The key is read from the copy at this moment, so changing AssetId while a copy is out would
    // send it to another pool or to none.
    auto it = Pools.find(instance->AssetId);
    if (it == Pools.end())
    {
        Engine::Log::Warning(
            fmt::format("PrefabPoolManager.Despawn: no pool for key {0}; '{1}' is left as it is.",
                        instance->AssetId, instance->GetSceneObject().GetName()));
        return;
    }
    it->second->Delete(*instance, *this, GetSceneObject());
}

// False does not signal failure alone: it is also the answer when the pool was made under the
// template's own key.
bool PrefabPoolManager::CreatePool(PoolPrefabBase* prefabSource, int poolSize, bool keepAsPrefabSource)
{
    if (!prefabSource)
    {
        Engine::Log::Warning("PrefabPoolManager.CreatePool: no template; no pool is made.");
        return false;
    }
    bool changed = false;
    // The counter is raised before use and tried until a key is free. If 13001 is taken, the
    // template gets -2147483647; if that is taken as well, -2147483646. The key must be final
    // before Initialize copies the template.
    while (Pools.count(prefabSource->AssetId))
    {
        ++HashKeyIndex;
        prefabSource->AssetId = HashKeyIndex;
        changed = true;
    }
    auto pool = std::make_shared<PrefabPool>();
    if (pool->Initialize(prefabSource, poolSize, GetSceneObject(), *this, keepAsPrefabSource))
    {
        const int key = prefabSource->AssetId;
        Pools[key] = pool;
        // The three layout lists grow together, so their positions keep matching.
        PoolKeys.push_back(key);
        PoolValues.push_back(pool);
        PoolInfo.push_back(prefabSource->GetSceneObject().GetName());
    }
    return changed;
}

// Copies still in use have no pool to return to afterwards: Despawn logs them and leaves them
// where they are. The run-time key counter is not reset, so it goes on from its last value.
void PrefabPoolManager::Clear()
{
    Pools.clear();
    PoolKeys.clear();
    PoolInfo.clear();
    PoolValues.clear();
}

// The pools stay registered with their templates, so a later Spawn still works by making new
// copies.
void PrefabPoolManager::Purge()
{
    for (const auto& [key, pool] : Pools)
        pool->Purge();
}

int PrefabPoolManager::GetTotalCount() const
{
    int total = 0;
    for (const auto& [key, pool] : Pools)
        total += pool->TotalCount();
    return total;
}

}  // namespace Mirova
