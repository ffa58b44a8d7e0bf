// ListPool<T>: one process-wide ObjectPool of std::vector<T> per element type; released lists are
// cleared. Built on ObjectPool.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "util/ObjectPool.h"

namespace Mirova
{

// Reusable std::vector<T> buffers: Get answers an empty list, Release clears it and keeps its
// capacity for the next Get.
template <typename T>
class ListPool
{
public:
    using List = std::vector<T>;

    static std::unique_ptr<List> Get() { return Pool().Get(); }
    static void Release(std::unique_ptr<List> list) { Pool().Release(std::move(list)); }
    static ObjectPool<List>& Pool()
    {
        static ObjectPool<List> pool({}, [](List& list) { list.clear(); });
        return pool;
    }
};

}  // namespace Mirova
