/*
 * Tests shuffling and random picking with a scripted source in place of real randomness. A script
 * hands out fixed answers and records the ranges asked for, so a test can check both the result
 * and how many draws were made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "util/CUtilityMath.h"

using namespace Mirova;
namespace Math = Mirova::CUtility::Math;

namespace
{

// Answers a scripted sequence and records each requested range.
struct ScriptedRange
{
    explicit ScriptedRange(std::deque<int> answers_) : answers(std::move(answers_)) {}

    std::deque<int> answers;
    std::vector<std::pair<int, int>> requests;

    // The returned function holds a pointer to this object, so the script must outlive it. All
    // sources made from one script use up the same answers, and there must be one left for each
    // draw.
    Math::RandomRange Source()
    {
        return [this](int a, int b)
        {
            requests.emplace_back(a, b);
            int value = answers.front();
            answers.pop_front();
            return value;
        };
    }
};

}  // namespace

TEST(CUtilityMathShuffle, SwapsEachIndexInTurnWithADrawFromTheWholeList)
{
    ScriptedRange script{{2, 2, 0}};
    std::vector<std::string> list{"a", "b", "c"};
    Math::ShuffleList(list, script.Source());
    // i=0 <-> 2: c b a; i=1 <-> 2: c a b; i=2 <-> 0: b a c.
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a", "c"}));
    // Three equal requests of {0, 3}: the range stays the whole list at every step, and the upper
    // bound is exclusive.
    EXPECT_EQ(script.requests, (std::vector<std::pair<int, int>>(3, {0, 3})));

    std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    Math::ShuffleList(numbers);
    // The default source gives no fixed order, so only the contents can be compared.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "the default source keeps every element";
}

TEST(CUtilityMathRandomFromList, DrawsOnlyWhenThereIsAChoice)
{
    ScriptedRange script{{1}};
    const std::vector<int> empty;
    const std::vector<int> one{7};
    const std::vector<int> three{4, 5, 6};
    const std::vector<int>* absent = nullptr;

    EXPECT_EQ(Math::RandomFromList(absent, script.Source()), std::nullopt);
    EXPECT_EQ(Math::RandomFromList(empty, script.Source()), std::nullopt);
    EXPECT_EQ(Math::RandomFromList(one, script.Source()), 7);
    EXPECT_TRUE(script.requests.empty());
    // The only scripted answer, 1, is still unused here and picks index 1, the value 5.
    EXPECT_EQ(Math::RandomFromList(&three, script.Source()), 5);
    EXPECT_EQ(script.requests, (std::vector<std::pair<int, int>>{{0, 3}}));
}

TEST(CUtilityMathRandomFromList, ASourceAnsweringOutsideTheRangeIsLoggedAndClamped)
{
    Engine::LogCapture capture;
    ScriptedRange script{{3, -1}};
    const std::vector<int> three{4, 5, 6};
    // 3 is one past the last index and is clamped to 2, giving 6. The -1 that follows is clamped
    // to 0, giving 4.
    EXPECT_EQ(Math::RandomFromList(three, script.Source()), 6);
    EXPECT_EQ(Math::RandomFromList(three, script.Source()), 4);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "random source"));
}
