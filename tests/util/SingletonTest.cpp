/*
 * A singleton is taken through creation, reuse and destruction, with its value showing whether the
 * same instance is still there.
 */
#include <gtest/gtest.h>

#include "util/Singleton.h"

using namespace Mirova;

namespace
{

class Counter : public Singleton<Counter>
{
public:
    int value = 0;
};

}  // namespace

TEST(SingletonLifetime, OneInstanceUntilDestroyedThenAFreshOne)
{
    // Starts from no instance, whatever ran earlier in the process.
    Counter::DestroyInstance();
    EXPECT_FALSE(Counter::HasInstance());

    Counter::Instance().value = 5;
    EXPECT_TRUE(Counter::HasInstance());
    EXPECT_EQ(Counter::CreateInstance().value, 5) << "CreateInstance keeps an existing instance";

    Counter::DestroyInstance();
    EXPECT_FALSE(Counter::HasInstance());
    EXPECT_EQ(Counter::Instance().value, 0);
    Counter::DestroyInstance();
}
