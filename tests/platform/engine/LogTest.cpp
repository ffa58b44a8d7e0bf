/*
 * Checks which lines reach log subscribers and captures, and that their text arrives unchanged.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"

using namespace Engine;

TEST(EngineLog, SubscribersSeeLinesUntilTheyUnsubscribe)
{
    std::vector<std::string> seen;
    // The text is copied into a string of its own, so the check does not depend on the line
    // outliving the callback.
    int id = Log::Subscribe([&](const LogLine& line) { seen.emplace_back(line.text); });
    Log::Info("one");
    Log::Unsubscribe(id);
    Log::Info("two");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "one");
}

TEST(EngineLog, AssertLogsOnlyWhenTheConditionFails)
{
    LogCapture capture;
    EXPECT_TRUE(Log::Assert(true, "fine"));
    EXPECT_FALSE(Log::Assert(false, "broken"));
    // Exactly one entry proves that the passing assert logged nothing.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Assert);
    EXPECT_TRUE(capture.Contains("broken"));
}

TEST(EngineLog, ChineseTextPassesVerbatim)
{
    LogCapture capture;
    Log::Warning("加载失败");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "加载失败"));
}
