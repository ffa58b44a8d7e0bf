// The A/B groups read through the publisher SDK: each test triggered on its first read only,
// the groups of the switches taken at InitAB, and the built-in groups kept without an SDK.
#include <gtest/gtest.h>

#include "ads/ABTestManager.h"
#include "analytics/Tarnel.h"
#include "platform/engine/Log.h"
#include "platform/services/RecordingPublisherBridge.h"

using Mirova::ABTestManager;
using Services::RecordingPublisherBridge;

namespace
{
class ABTestManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { Tarnel::Tarnel::Install(&bridge); }
    void TearDown() override
    {
        Tarnel::Tarnel::Install(nullptr);
        ABTestManager::CurOlympicType = ABTestManager::HasNotEntry;
        ABTestManager::HasDressingRoom = false;
        ABTestManager::CurSpeedType = 0;
        ABTestManager::CurDressupBackType = 0;
        ABTestManager::InitAB();
    }

    // The calls made on the A/B manager, as "method arg".
    std::vector<std::string> AbCalls() const
    {
        std::vector<std::string> calls;
        for (const auto& call : bridge.GetCalls())
            if (call.target == "entry.abtest()")
                calls.push_back(call.method + " " + std::get<std::string>(call.args.at(0)));
        return calls;
    }

    RecordingPublisherBridge bridge;
};
}  // namespace

TEST_F(ABTestManagerTest, InitAbTakesEachSwitchFromItsParameterAndTriggersItsTestOnce)
{
    bridge.params = {{"div_olympic_type", "1"},
                     {"div_dressing_room", "1"},
                     {"div_speeder", "2"},
                     {"div_dressroom_back", "3"}};
    ABTestManager::InitAB();
    EXPECT_EQ(ABTestManager::CurOlympicType, ABTestManager::HasEntryFirstNoAd);
    EXPECT_TRUE(ABTestManager::HasDressingRoom);
    EXPECT_EQ(ABTestManager::CurSpeedType, 2);
    EXPECT_EQ(ABTestManager::CurDressupBackType, 3);
    const std::vector<std::string> expected = {
        "triggerDiversion DIV_OLYMPIC_TYPE",   "getParamStringValue div_olympic_type",
        "triggerDiversion DIV_DRESSING_ROOM",  "getParamStringValue div_dressing_room",
        "triggerDiversion DIV_SPEEDER",        "getParamStringValue div_speeder",
        "triggerDiversion DIV_DRESSROOM_BACK", "getParamStringValue div_dressroom_back",
    };
    EXPECT_EQ(AbCalls(), expected);
    EXPECT_EQ(ABTestManager::abInitState, 4 | 8 | 128 | 256);
}

TEST_F(ABTestManagerTest, ATestReadTwiceIsTriggeredOnceButAskedTwice)
{
    ABTestManager::InitAB();
    bridge.ClearCalls();
    bridge.params["div_ad_optimize"] = "1";
    EXPECT_EQ(ABTestManager::GetValue("DIV_AD_OPTIMIZE"), 1);
    bridge.params["div_ad_optimize"] = "0";
    EXPECT_EQ(ABTestManager::GetValue("DIV_AD_OPTIMIZE"), 0);
    const std::vector<std::string> expected = {"triggerDiversion DIV_AD_OPTIMIZE",
                                               "getParamStringValue div_ad_optimize",
                                               "getParamStringValue div_ad_optimize"};
    EXPECT_EQ(AbCalls(), expected);
    EXPECT_EQ(ABTestManager::GetValue("DIV_NOT_A_TEST"), 0);
}

TEST_F(ABTestManagerTest, AnAnswerThatIsNotAWholeNumberIsGroupZeroAndLogged)
{
    std::vector<std::string> lines;
    const int subscription =
        Engine::Log::Subscribe([&](const Engine::LogLine& line) { lines.emplace_back(line.text); });
    for (const char* answer : {"two", "1.5", "", "3x"})
    {
        bridge.params["div_speeder"] = answer;
        ABTestManager::InitAB();
        EXPECT_EQ(ABTestManager::CurSpeedType, 0) << answer;
    }
    Engine::Log::Unsubscribe(subscription);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l)
                            { return l.starts_with("ABTestManager: the group of DIV_SPEEDER"); }),
              4);
}

TEST_F(ABTestManagerTest, WithoutAnSdkTheBuiltInGroupsStay)
{
    Tarnel::Tarnel::Install(nullptr);
    ABTestManager::CurSpeedType = 1;
    ABTestManager::HasDressingRoom = true;
    ABTestManager::InitAB();
    EXPECT_EQ(ABTestManager::CurSpeedType, 1);
    EXPECT_TRUE(ABTestManager::HasDressingRoom);
    EXPECT_EQ(ABTestManager::abMap.size(), 6u);
}
