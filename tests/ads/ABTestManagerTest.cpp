// The A/B groups read through the publisher SDK: every read asks the service again, each test is
// triggered once per run on its first read (never at InitAB), and answers that are not whole
// numbers are group 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ads/ABTestManager.h"
#include "analytics/Tarnel.h"
#include "platform/engine/Log.h"
#include "support/AbGroups.h"

using Mirova::ABTestManager;

namespace
{
// Checks how ABTestManager turns the service's text answers into group numbers. The fixture holds
// a recording bridge: a test sets an answer on it, reads a group through an accessor, and compares
// both the number and the calls that reached the bridge. Trigger state lives in static members of
// ABTestManager, so InitAB is what starts a new run within a test. Calls made during preparation
// are cleared before the ones under test are counted.
class ABTestManagerTest : public ::testing::Test
{
protected:
    // The calls made on the A/B manager, as "method arg".
    std::vector<std::string> AbCalls() const
    {
        std::vector<std::string> calls;
        // The bridge records calls on other targets too; these are left out. The first argument
        // must be a string, or std::get throws and the test fails.
        for (const auto& call : groups.bridge.GetCalls())
            if (call.target == "entry.abtest()")
                calls.push_back(call.method + " " + std::get<std::string>(call.args.at(0)));
        return calls;
    }

    TestSupport::AbGroups groups;
};
}  // namespace

TEST_F(ABTestManagerTest, EachAccessorTriggersItsTestOnItsFirstReadAndAsksOnEveryRead)
{
    struct Case
    {
        // A function, so that accessors returning a flag and those returning a type fit one table
        // as int.
        std::function<int()> read;
        const char* test;
        const char* param;
        const char* answer;
        int group;
    };
    // The dressing room appears twice: "1" gives 1 but "2" gives 0, so its flag means group 1 and
    // not just a non-zero group.
    const Case cases[] = {
        {[] { return int(ABTestManager::HasDiversionEntrance()); }, "DIV_DIVERSION_ENTRANCE",
         "div_diversion_entrance", "1", 1},
        {[] { return ABTestManager::CurOlympicType(); }, "DIV_OLYMPIC_TYPE", "div_olympic_type", "2",
         ABTestManager::HasEntry},
        {[] { return int(ABTestManager::HasDressingRoom()); }, "DIV_DRESSING_ROOM", "div_dressing_room", "1",
         1},
        {[] { return int(ABTestManager::HasDressingRoom()); }, "DIV_DRESSING_ROOM", "div_dressing_room", "2",
         0},
        {[] { return int(ABTestManager::HasAdOptimize()); }, "DIV_AD_OPTIMIZE", "div_ad_optimize", "1", 1},
        {[] { return ABTestManager::CurSpeedType(); }, "DIV_SPEEDER", "div_speeder", "3", 3},
        {[] { return ABTestManager::CurDressupBackType(); }, "DIV_DRESSROOM_BACK", "div_dressroom_back", "2",
         2},
    };
    for (const Case& c : cases)
    {
        // Replaces the whole answer set, so each case has a single parameter.
        groups.bridge.params = {{c.param, c.answer}};
        // Resets the triggered tests; without it the second dressing room case would see no
        // trigger.
        ABTestManager::InitAB();
        groups.bridge.ClearCalls();
        EXPECT_EQ(c.read(), c.group) << c.test;
        EXPECT_EQ(c.read(), c.group) << c.test;
        // Two reads give one trigger, placed before the first question, and two questions.
        const std::vector<std::string> expected = {std::string("triggerDiversion ") + c.test,
                                                   std::string("getParamStringValue ") + c.param,
                                                   std::string("getParamStringValue ") + c.param};
        EXPECT_EQ(AbCalls(), expected) << c.test;
        // One test was read since InitAB, so the state equals that test's bit alone.
        EXPECT_EQ(ABTestManager::abInitState, ABTestManager::abMap.at(c.test).div_bit) << c.test;
    }
}

TEST_F(ABTestManagerTest, InitAbAsksNothingAndStartsARunWithNoTestTriggered)
{
    groups.Set("div_speeder", 2);
    (void)ABTestManager::CurSpeedType();
    // Guards the check below: had no test been triggered, a state of 0 after InitAB would prove
    // nothing.
    ASSERT_NE(ABTestManager::abInitState, 0);
    groups.bridge.ClearCalls();
    ABTestManager::InitAB();
    EXPECT_TRUE(AbCalls().empty());
    EXPECT_EQ(ABTestManager::abInitState, 0);
    // The six distinct tests of the table above; InitAB refills the map without asking the
    // service.
    EXPECT_EQ(ABTestManager::abMap.size(), 6u);
    EXPECT_EQ(ABTestManager::CurSpeedType(), 2);
    const std::vector<std::string> again = {"triggerDiversion DIV_SPEEDER",
                                            "getParamStringValue div_speeder"};
    EXPECT_EQ(AbCalls(), again) << "a new run triggers the test again";
}

TEST_F(ABTestManagerTest, TheGroupFollowsTheServiceBetweenReads)
{
    // Ends on "0" again, so a group remembered from an earlier read would show up.
    for (const char* answer : {"0", "3", "1", "0"})
    {
        groups.Set("div_speeder", answer);
        EXPECT_EQ(ABTestManager::CurSpeedType(), std::stoi(answer));
    }
    groups.Set("div_olympic_type", 1);
    EXPECT_EQ(ABTestManager::CurOlympicType(), ABTestManager::HasEntryFirstNoAd);
    groups.Set("div_olympic_type", 0);
    EXPECT_EQ(ABTestManager::CurOlympicType(), ABTestManager::HasNotEntry);
    const std::vector<std::string> calls = AbCalls();
    // Four reads without an InitAB between them share one trigger.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "triggerDiversion DIV_SPEEDER"), 1);
}

TEST_F(ABTestManagerTest, TheDefaultTestAndUnknownNamesNeverReachTheBridge)
{
    EXPECT_EQ(ABTestManager::GetValue("DIV_DEFAULT"), 0);
    EXPECT_EQ(ABTestManager::GetValue("DIV_NOT_A_TEST"), 0);
    // Called on the wrapper directly, past ABTestManager, to show that the wrapper holds back the
    // default test itself.
    Tarnel::Tarnel::abTest().triggerDiversion("DIV_DEFAULT");
    EXPECT_TRUE(AbCalls().empty());
}

TEST_F(ABTestManagerTest, AnAnswerThatIsNotAWholeNumberIsGroupZeroWithOneLine)
{
    // "1.5" and "3x" begin with a digit and " 2" with a blank, so the whole text has to be a
    // number; "99999999999" is one but exceeds a 32-bit int.
    for (const char* answer : {"two", "1.5", "", "3x", " 2", "99999999999"})
    {
        std::vector<std::string> lines;
        const int subscription =
            Engine::Log::Subscribe([&](const Engine::LogLine& line) { lines.emplace_back(line.text); });
        groups.Set("div_speeder", answer);
        const int group = ABTestManager::CurSpeedType();
        // Before the checks: ASSERT_EQ leaves the function on failure, and the listener refers to
        // the local lines.
        Engine::Log::Unsubscribe(subscription);
        EXPECT_EQ(group, 0) << answer;
        ASSERT_EQ(lines.size(), 1u) << answer;
        EXPECT_TRUE(lines[0].starts_with("ABTestManager: the group of DIV_SPEEDER is not a whole number"))
            << lines[0];
    }
}

TEST_F(ABTestManagerTest, WithoutAnSdkEveryGroupIsTheDefault)
{
    groups.Set("div_speeder", 3);
    // Removed after the answer 3 was set, so a result of 0 cannot come from the bridge.
    Tarnel::Tarnel::Install(nullptr);
    ABTestManager::InitAB();
    EXPECT_EQ(ABTestManager::CurSpeedType(), 0);
    EXPECT_EQ(ABTestManager::CurOlympicType(), ABTestManager::HasNotEntry);
    EXPECT_FALSE(ABTestManager::HasDressingRoom());
    EXPECT_EQ(ABTestManager::abMap.size(), 6u);
    EXPECT_TRUE(AbCalls().empty());
}
