// RecordPool<T>: the pool that small pooled records (form user data, subscription records) are
// taken from and returned to; a released record is Clear()ed. Built on util/ObjectPool.
#pragma once

#include "util/ObjectPool.h"

namespace Mirova
{

// Stands in for the framework's reference pool until that pool exists; records reach it only
// through their own Create/Release, so switching over touches this file alone.
template <typename T>
ObjectPool<T>& RecordPool()
{
    static ObjectPool<T> pool({}, [](T& record) { record.Clear(); });
    return pool;
}

}  // namespace Mirova
