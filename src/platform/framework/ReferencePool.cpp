/*
 * Recycles records through one pool per concrete type, created when that type is first acquired or
 * released. A record belongs to the pool while unused and to the caller between Acquire and
 * Release. Counters follow this traffic: acquire, release and acquire again gives an acquireCount
 * of 2 but an addCount of 1. The pools are shared static state with no locking here.
 */
#include "platform/framework/ReferencePool.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Log.h"

namespace Framework
{
namespace
{
struct Pool
{
    std::vector<std::unique_ptr<IReference>> unused;
    // Mirrors the pointers in the vector so that a double release is found without a scan; the two
    // must change together.
    std::unordered_set<const IReference*> unusedSet;
    ReferencePoolInfo info;
};

std::unordered_map<std::type_index, Pool>& Pools()
{
    static std::unordered_map<std::type_index, Pool> pools;
    return pools;
}
}  // namespace

IReference* ReferencePool::Acquire(std::type_index type, const std::function<std::unique_ptr<IReference>()>& make)
{
    Pool& pool = Pools()[type];
    pool.info.typeName = type.name();
    ++pool.info.acquireCount;
    ++pool.info.usingCount;
    if (!pool.unused.empty())
    {
        // Ownership leaves the unique_ptr before the pop, otherwise pop_back would delete the
        // record being handed out.
        IReference* reference = pool.unused.back().release();
        pool.unused.pop_back();
        pool.unusedSet.erase(reference);
        --pool.info.unusedCount;
        return reference;
    }
    ++pool.info.addCount;
    return make().release();
}

void ReferencePool::Release(IReference* reference)
{
    if (!reference)
    {
        Engine::Log::Error("ReferencePool: the reference to release is null.");
        return;
    }
    // The dynamic type picks the pool, so a record released through a base pointer returns to the
    // pool its Acquire<T> used.
    Pool& pool = Pools()[typeid(*reference)];
    if (pool.unusedSet.count(reference))
    {
        Engine::Log::Error("ReferencePool: the reference has been released already.");
        return;
    }
    reference->Clear();
    pool.unusedSet.insert(reference);
    pool.unused.emplace_back(reference);
    ++pool.info.releaseCount;
    ++pool.info.unusedCount;
    --pool.info.usingCount;
}

ReferencePoolInfo ReferencePool::GetInfo(std::type_index type)
{
    auto it = Pools().find(type);
    return it == Pools().end() ? ReferencePoolInfo{type.name()} : it->second.info;
}

// Records still in use are untouched and can be released later, which is why usingCount and the
// running totals stay as they are.
void ReferencePool::ClearAll()
{
    for (auto& [type, pool] : Pools())
    {
        pool.unused.clear();
        pool.unusedSet.clear();
        pool.info.unusedCount = 0;
    }
}

}  // namespace Framework
