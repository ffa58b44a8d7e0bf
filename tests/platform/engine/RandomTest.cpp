/*
 * Checks the number generator's ranges, its repeatability from a seed and the scripted values that
 * tests can queue ahead of the random ones. Fixed seeds make each run draw the same numbers.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Random.h"

using namespace Engine;

TEST(EngineRandom, IntRangeExcludesTheUpperBoundAndFloatRangeIncludesBoth)
{
    Random random(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        int v = random.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
        float f = random.Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    // An empty or reversed range answers its first argument instead of failing.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(EngineRandom, SameSeedSameSequence)
{
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i)
    {
        int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // The |= evaluates c.Range on each pass, so c keeps drawing in step with a and b.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(EngineRandom, ScriptedValuesComeFirstAndStayInRange)
{
    Random random(1);
    random.ScriptInts({2, 9, -4});
    random.ScriptFloats({0.25f});
    EXPECT_EQ(random.Range(0, 5), 2);
    EXPECT_EQ(random.Range(0, 5), 4);  // clamped below the excluded bound
    EXPECT_EQ(random.Range(0, 5), 0);
    EXPECT_FLOAT_EQ(random.Range(0.0f, 1.0f), 0.25f);
    EXPECT_EQ(random.ScriptedLeft(), 0u);
}
