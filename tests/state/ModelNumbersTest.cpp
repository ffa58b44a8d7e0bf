// ModelNumbers: a stored number of any form read as an int within a range, and the error for a
// value that is not a number.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "state/ModelNumbers.h"

namespace
{

using Mirova::ModelNumbers::StoredObject;
using Mirova::ModelNumbers::ToInt;

// Feeds stored JSON values to the number readers and checks the result, the warning and the thrown
// error. A number outside the range is moved to the nearest limit with a warning, a value of
// another kind throws, and an absent member leaves the caller's variable alone.
TEST(ModelNumbers, NumbersOfEveryFormReadWithinTheRange)
{
    struct Case
    {
        const char* stored;
        int low, high;
        int expected;
        bool logged;
    };
    // 18446744073709551615 is above the signed 64-bit range, where a plain cast would give -1 and
    // not the upper limit. Cutting a fraction gives no warning, but 0.5 is below the low limit of
    // 1, so it is raised and logged.
    const Case cases[] = {
        {"5", 0, 10, 5, false},
        {"-5", 0, 10, 0, true},
        {"11", 0, 10, 10, true},
        {"3000000000", INT_MIN, INT_MAX, INT_MAX, true},
        {"18446744073709551615", INT_MIN, INT_MAX, INT_MAX, true},
        {"-9223372036854775808", INT_MIN, INT_MAX, INT_MIN, true},
        {"-3000000000", INT_MIN, INT_MAX, INT_MIN, true},
        {"1e10", INT_MIN, INT_MAX, INT_MAX, true},
        {"-1e10", INT_MIN, INT_MAX, INT_MIN, true},
        {"2147483647.0", INT_MIN, INT_MAX, INT_MAX, false},
        {"2.9", INT_MIN, INT_MAX, 2, false},  // a fraction is cut toward zero
        {"-2.9", INT_MIN, INT_MAX, -2, false},
        {"0.5", 1, INT_MAX, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // A new capture for each case keeps one case's warning from counting for the next.
        Engine::LogCapture log;
        EXPECT_EQ(ToInt(nlohmann::json::parse(c.stored), "Model.member", c.low, c.high), c.expected);
        EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "Model.member: the stored value"), c.logged);
    }
}

TEST(ModelNumbers, AValueThatIsNotANumberThrowsTheTypeError)
{
    // NaN is stored as a JSON number, yet it must be refused like a text. Its trace reads "null",
    // the same as the real null case.
    for (const nlohmann::json& stored :
         {nlohmann::json("7"), nlohmann::json(true), nlohmann::json(nullptr), nlohmann::json::array({1}),
          nlohmann::json::object(), nlohmann::json(std::nan(""))})
    {
        SCOPED_TRACE(stored.dump());
        EXPECT_THROW(ToInt(stored, "Model.member"), nlohmann::json::type_error);
        double real = 0;
        EXPECT_THROW(StoredObject(nlohmann::json{{"cash", stored}}, "Model").Real("cash", real, 0, 1),
                     nlohmann::json::type_error);
    }
    // Here the constructor itself throws, before a member is asked for.
    EXPECT_THROW(StoredObject(nlohmann::json::array(), "Model"), nlohmann::json::type_error);
    std::vector<int> list;
    EXPECT_THROW(StoredObject(nlohmann::json{{"list", 5}}, "Model").IntList("list", list),
                 nlohmann::json::type_error);
}

TEST(ModelNumbers, AnAbsentMemberKeepsItsValue)
{
    int level = 7;
    double cash = 1.5;
    std::vector<int> list{3};
    // The starting values differ from zero and empty, so a reader that reset absent members would
    // be caught.
    StoredObject(nlohmann::json::object(), "Model")
        .Int("level", level, 1)
        .Real("cash", cash, 0, 10)
        .IntList("list", list);
    EXPECT_EQ(level, 7);
    EXPECT_EQ(cash, 1.5);
    EXPECT_EQ(list, std::vector<int>{3});
}

}  // namespace
