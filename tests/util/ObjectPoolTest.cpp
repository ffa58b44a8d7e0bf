/*
 * Each pool is driven through its get and release calls, and its counts, its callbacks and the
 * addresses it hands out are then compared with what reuse should give.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "util/ListPool.h"
#include "util/ObjectPool.h"

using namespace Mirova;

TEST(ObjectPoolCounts, CreatesOnlyWhenEmptyAndHandsBackTheLastReleasedFirst)
{
    int gets = 0;
    std::vector<int> released;
    ObjectPool<int> pool([&](int&) { ++gets; }, [&](int& value) { released.push_back(value); });

    auto first = pool.Get();
    auto second = pool.Get();
    *first = 1;
    *second = 2;
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);
    EXPECT_EQ(pool.countInactive(), 0);

    int* secondAddress = second.get();
    pool.Release(std::move(first));
    pool.Release(std::move(second));
    // Releasing null runs no callback and stores nothing: the list stays {1, 2} and two objects
    // are inactive, not three.
    pool.Release(nullptr);
    EXPECT_EQ(released, (std::vector<int>{1, 2}));
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_EQ(pool.countActive(), 0);

    auto again = pool.Get();
    EXPECT_EQ(again.get(), secondAddress) << "last in, first out";
    EXPECT_EQ(pool.countAll(), 2) << "reuse creates nothing";
    EXPECT_EQ(pool.countActive(), 1);
    // The get callback runs for a reused object too: first, second and again make three, while
    // countAll stays at 2.
    EXPECT_EQ(gets, 3);
}

TEST(ObjectPoolListPool, ReleasedListsComeBackEmpty)
{
    auto list = ListPool<std::string>::Get();
    list->assign({"a", "b", "c"});
    // Taken before the move, which leaves `list` empty.
    std::vector<std::string>* address = list.get();
    ListPool<std::string>::Release(std::move(list));

    auto reused = ListPool<std::string>::Get();
    EXPECT_EQ(reused.get(), address);
    EXPECT_TRUE(reused->empty());
    EXPECT_GE(reused->capacity(), 3u) << "the buffer is kept for reuse";
    ListPool<std::string>::Release(std::move(reused));
}
