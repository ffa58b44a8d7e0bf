// TTime against a live world's frame timing, and its safe answers with no world.
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "state/TTime.h"

using namespace Mirova;

TEST(StateTTime, TimeScaleReadsAndWritesTheCurrentWorldAndResumesToOne)
{
    // The world becomes the current one by being constructed; the static TTime calls below reach
    // it without being handed it.
    Engine::World world;
    TTime::SetTimeScale(0.25f);
    EXPECT_EQ(world.GetTime().timeScale, 0.25f);
    EXPECT_EQ(TTime::GetTimeScale(), 0.25f);
    world.Tick(0.1);
    EXPECT_DOUBLE_EQ(TTime::GetUnscaledTime(), world.GetTime().unscaledTime);
    EXPECT_GT(TTime::GetUnscaledTime(), 0.0);
    EXPECT_DOUBLE_EQ(TTime::GetRealtimeSinceStartup(), world.GetTime().realtimeSinceStartup);

    Engine::LogCapture log;
    // NaN and a negative scale are both refused. Each leaves 0.25 in place and logs one entry,
    // hence the two entries counted below.
    TTime::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    TTime::SetTimeScale(-1.0f);
    EXPECT_EQ(TTime::GetTimeScale(), 0.25f);
    EXPECT_EQ(log.Entries().size(), 2u);
    TTime::ResumeTimeScale();
    EXPECT_EQ(world.GetTime().timeScale, 1.0f);
}

TEST(StateTTime, WithoutAWorldTheScaleIsOneAndSettingIsIgnored)
{
    // A world left over from elsewhere would take the write below, and the no-world answers would
    // go untested.
    ASSERT_EQ(Engine::World::Current(), nullptr);
    Engine::LogCapture log;
    TTime::SetTimeScale(0.5f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no world"));
    // The refused 0.5 is not remembered: without a world the scale reads as the neutral 1.
    EXPECT_EQ(TTime::GetTimeScale(), 1.0f);
    EXPECT_EQ(TTime::GetUnscaledTime(), 0.0);
}
