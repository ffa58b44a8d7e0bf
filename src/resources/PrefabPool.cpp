/*
 * Makes copies of a template and moves them between an idle list and a handed-out list. Initialize
 * fills the idle list; New takes from its end and makes another copy when it runs dry, so the pool
 * has no upper limit. Delete puts a copy back at that same end. The lists hold references that can
 * turn null, which New has to allow for.
 */
#include "resources/PrefabPool.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "resources/PoolPrefabBase.h"
#include "resources/PrefabPoolManager.h"

namespace Mirova
{

// For example "smile_icon T10-U3:F7": ten copies, three of them handed out and seven idle.
std::string PrefabPool::ToString() const
{
    const PoolPrefabBase* source = PrefabSource.Get();
    return fmt::format("{0} T{1}-U{2}:F{3}",
                       source ? source->GetSceneObject().GetName() : std::string("null"), TotalCount(),
                       UsedCount(), FreeCount());
}

bool PrefabPool::Initialize(Engine::SceneObject& root, PrefabPoolManager& manager, bool keepAsPrefabSource)
{
    return Initialize(PrefabSource.Get(), Count, root, manager, keepAsPrefabSource);
}

bool PrefabPool::Initialize(PoolPrefabBase* prefabSource, int count, Engine::SceneObject& root,
                            PrefabPoolManager& manager, bool keepAsPrefabSource)
{
    // Tested before anything is changed, so a failed call leaves the template and lists as they
    // were.
    if (!prefabSource)
        return false;
    PrefabSource.Reset(prefabSource);
    Free.emplace();
    Used.emplace();
    // A copy that cannot be made is skipped, so the idle list may end up shorter than count; the
    // result is still true. A count of 0 gives an empty pool that grows on demand.
    for (int i = 0; i < count; ++i)
        if (PoolPrefabBase* copy = MakeCopy(&root, manager))
            Free->emplace_back(copy);
    if (keepAsPrefabSource)
        prefabSource->GetSceneObject().SetParent(&root, false);
    return true;
}

PoolPrefabBase* PrefabPool::MakeCopy(Engine::SceneObject* parent, PrefabPoolManager& manager) const
{
    PoolPrefabBase* source = PrefabSource.Get();
    if (!source)
        return nullptr;
    Engine::SceneObject& original = source->GetSceneObject();
    Engine::SceneObject* object = original.GetWorld().Instantiate(original, parent);
    PoolPrefabBase* copy = object ? object->GetComponent<PoolPrefabBase>() : nullptr;
    if (!copy)
        return nullptr;
    // OnInit runs before the copy enters either list, so the pool's counts do not include it yet.
    copy->OnInit(manager);
    return copy;
}

PoolPrefabBase* PrefabPool::New(PrefabPoolManager& manager)
{
    if (!Free)
        Free.emplace();
    if (!Used)
        Used.emplace();
    PoolPrefabBase* instance = nullptr;
    // Takes from the end and drops destroyed entries on the way: with A, B, null the null is
    // logged and B is handed out.
    while (!instance && !Free->empty())
    {
        instance = Free->back().Get();
        Free->pop_back();
        if (!instance)
            Engine::Log::Warning("Pool " + ToString() +
                                 ": an idle copy was destroyed outside the pool; it is dropped.");
    }
    if (!instance)
    {
        // The template matters only here; a pool that lost it can still hand out its idle copies.
        if (!PrefabSource)
        {
            Engine::Log::Error("Pool PrefabSource is null");
            return nullptr;
        }
        instance = MakeCopy(manager.GetSceneObject().GetParent(), manager);
        if (!instance)
            return nullptr;
    }
    // Listed before OnSpawn, so a count taken inside the callback includes this copy.
    Used->emplace_back(instance);
    instance->OnSpawn(manager);
    return instance;
}

void PrefabPool::Delete(PoolPrefabBase& instance, PrefabPoolManager& manager, Engine::SceneObject& root)
{
    if (!Free)
        Free.emplace();
    if (!Used)
        Used.emplace();
    if (std::find(Free->begin(), Free->end(), &instance) != Free->end())
    {
        Engine::Log::Warning(
            fmt::format("Pool {0}: '{1}' is in the pool already; it is not taken back twice.", ToString(),
                        instance.GetSceneObject().GetName()));
        return;
    }
    instance.OnDeSpawn(manager);
    Free->emplace_back(&instance);
    // A copy missing from Used is accepted all the same; it simply joins the idle list.
    if (auto it = std::find(Used->begin(), Used->end(), &instance); it != Used->end())
        Used->erase(it);
    instance.GetSceneObject().SetParent(&root, false);
}

void PrefabPool::Purge()
{
    if (!Free)
        return;
    for (const Engine::Ref<PoolPrefabBase>& copy : *Free)
        if (PoolPrefabBase* idle = copy.Get())
            idle->GetWorld().Destroy(&idle->GetSceneObject());
    // The references go together with the objects; copies in use are untouched, and the next New
    // makes a fresh copy from the template.
    Free->clear();
}

}  // namespace Mirova
