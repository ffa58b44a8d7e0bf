// Analytics events reach the publisher SDK's event record, named and with their parameters in
// order, and stay in the kept events.
#include <gtest/gtest.h>

#include "analytics/TLog.h"
#include "analytics/Tarnel.h"
#include "platform/services/RecordingPublisherBridge.h"

using Services::BridgeEntry;
using Services::BridgeMap;
using Services::BridgeValue;

namespace
{
class TLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tarnel::Tarnel::Install(&bridge);
        Tarnel::Tarnel::instance();
        bridge.ClearCalls();
        Mirova::TLog::ClearRecentEvents();
    }
    void TearDown() override
    {
        Tarnel::Tarnel::Install(nullptr);
        Mirova::TLog::ClearRecentEvents();
    }

    Services::RecordingPublisherBridge bridge;
};

BridgeValue Text(const char* text)
{
    return std::string(text);
}
}  // namespace

TEST_F(TLogTest, EachEventIsRecordedOnTheUsageManagerAndKept)
{
    Mirova::TLog::speed_popup(2, "new", "click", "1");
    Mirova::TLog::achieved_level(4);

    const auto& calls = bridge.GetCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].target, "entry.dp()");
    EXPECT_EQ(calls[0].method, "record");
    const std::vector<BridgeValue> speed = {
        Text("speed_popup"),
        BridgeMap{{BridgeEntry{"type", Text("2")}, BridgeEntry{"user_level", Text("new")},
                   BridgeEntry{"action", Text("click")}, BridgeEntry{"click_record", Text("1")}}}};
    EXPECT_EQ(calls[0].args, speed);
    const std::vector<BridgeValue> achieved = {Text("achieved_level_4"), BridgeMap{}};
    EXPECT_EQ(calls[1].args, achieved);

    ASSERT_EQ(Mirova::TLog::RecentEvents().size(), 2u);
    EXPECT_EQ(Mirova::TLog::RecentEvents().back().name, "achieved_level_4");
}
