// The lucky spins' shared mechanism: the weighted draw (the first row's extra chance, checked
// value by value and over many seeded draws) and the spin routine on a bare world: free turning
// until the next Unix second, then the stop on the first segment met with the target's id and
// the final turn that ends inside it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "data/DataTableFormat.h"
#include "data/rows/DRRewardRnd.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "rewards/LuckSpinWheel.h"
#include "rewards/RandomReward.h"
#include "state/TimeUtils.h"

using namespace Mirova;

namespace
{
// Reward rows 1, 2, ... of type 3 with those weights.
std::vector<DRRewardRnd> Rows(std::initializer_list<int> chances)
{
    std::string text = "#|Id|Type|ItemId|Chance|Num|ImageName\n#|int|int|int|int|int|string\n";
    int id = 1;
    for (int chance : chances)
        text += fmt::format("|{0}|3|{0}|{1}|1|x\n", id++, chance);
    std::vector<DRRewardRnd> rows;
    std::string error;
    EXPECT_TRUE(DataTableFormat::ParseText(text, rows, error)) << error;
    return rows;
}

std::vector<const DRRewardRnd*> Pointers(const std::vector<DRRewardRnd>& rows)
{
    std::vector<const DRRewardRnd*> out;
    for (const DRRewardRnd& row : rows)
        out.push_back(&row);
    return out;
}
}  // namespace

TEST(RewardsLuckSpinWheel, TheDrawWalksTheRunningSumsAndGivesTheTopValueToTheFirstRow)
{
    const std::vector<DRRewardRnd> rows = Rows({10, 20, 30});
    struct Case
    {
        int r;  // the drawn value in 0..60
        int row;
    };
    const Case cases[] = {{0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {59, 2}, {60, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.r);
        Engine::Random random;
        random.ScriptInts({c.r});
        EXPECT_EQ(RandomReward::DrawRow(Pointers(rows), random), &rows[static_cast<std::size_t>(c.row)]);
        EXPECT_EQ(random.ScriptedLeft(), 0u) << "one draw";
    }
    Engine::Random random;
    EXPECT_EQ(RandomReward::DrawRow({}, random), nullptr);
}

TEST(RewardsLuckSpinWheel, WeightsTenTwentyThirtyComeOutAsElevenTwentyAndThirtySixtyFirsts)
{
    const std::vector<DRRewardRnd> rows = Rows({10, 20, 30});
    Engine::Random random(20270103);
    constexpr int kDraws = 61000;
    int counts[3] = {};
    for (int i = 0; i < kDraws; ++i)
        ++counts[RandomReward::DrawRow(Pointers(rows), random)->Id() - 1];
    const double expected[3] = {11.0 / 61, 20.0 / 61, 30.0 / 61};
    for (int i = 0; i < 3; ++i)
    {
        // Four standard deviations of a binomial share: about 0.008 for these.
        const double sigma = std::sqrt(expected[i] * (1 - expected[i]) / kDraws);
        EXPECT_NEAR(static_cast<double>(counts[i]) / kDraws, expected[i], 4 * sigma) << "row " << i;
    }
    // 10/60 is what a draw without the top value would give the first row: far outside.
    EXPECT_GT(static_cast<double>(counts[0]) / kDraws, 10.0 / 60 + 0.004);
}

namespace
{
class SpinWorld : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TimeUtils::SetClock(&clock);
        wheel = world.Instantiate(nlohmann::json::parse(R"({"name": "wheel"})"));
    }
    void TearDown() override { TimeUtils::SetClock(nullptr); }

    // One fixed step per frame, so each frame's state is one step of the routine.
    void Step()
    {
        clock.Advance(0.02);
        world.Tick(0.02);
    }

    struct Spun
    {
        int firstSeen = -1;  // the segment after the first step past the Unix second
        int landed = -1;
        float angle = 0;  // once the final turn is over
        int calls = 0;
        int stepsBeforeGate = 0;
    };
    Spun Run(std::vector<int> ids, int target)
    {
        Spun spun;
        // Each spin starts 0.3 s into a Unix second.
        const std::int64_t intoSecond = clock.UnixTimeMs() % 1000;
        clock.Advance(static_cast<double>((1300 - intoSecond) % 1000) / 1000.0);
        spin.startSpinTime = TimeUtils::GetTimeStamp(true);
        world.GetRoutines().StartRoutine(
            spin.Spin(Engine::Ref<Engine::SceneObject>(wheel), ids, target, [&spun] { ++spun.calls; }));
        for (int i = 0; i < 400 && spun.calls == 0; ++i)
        {
            Step();
            if (spin.spinCell < 0)
                ++spun.stepsBeforeGate;
            else if (spun.firstSeen < 0)
                spun.firstSeen = spin.spinCell;
        }
        for (int i = 0; i < 10; ++i)
            Step();
        spun.landed = spin.spinCell;
        spun.angle = LuckSpinWheel::WheelAngle(wheel->GetTransform());
        return spun;
    }

    Engine::FakeClock clock{1767225600300};  // 0.3 s into a second
    Engine::World world;
    Engine::SceneObject* wheel = nullptr;
    LuckSpinWheel spin;
};
}  // namespace

TEST_F(SpinWorld, TheWheelTurnsFreelyToTheNextSecondThenEndsInsideTheTarget)
{
    for (int target : {10, 30, 80})
    {
        SCOPED_TRACE(target);
        wheel->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
        spin = LuckSpinWheel{};
        const Spun spun = Run({10, 20, 30, 40, 50, 60, 70, 80}, target);
        EXPECT_FLOAT_EQ(spin.spinMoveOneStepTime, LuckSpinWheel::SpinStep);
        EXPECT_EQ(spun.calls, 1);
        // Free turning until the Unix second changes: 0.7 s of 0.02 s steps here.
        EXPECT_NEAR(spun.stepsBeforeGate, 35, 1);
        const int index = target / 10 - 1;
        EXPECT_EQ(spun.landed, index);
        // Two more turns after the stop, ending 5 to 20 degrees into the segment.
        EXPECT_GE(spun.angle, 45.0f * index + 5 - 0.01f);
        EXPECT_LE(spun.angle, 45.0f * index + 20 + 0.01f);
        EXPECT_EQ(LuckSpinWheel::SegmentAt(spun.angle, 8), index);
    }
}

TEST_F(SpinWorld, WithTwoSegmentsOfOneIdItStopsOnTheFirstItMeets)
{
    // Id 7 twice, at 1 and 5; wherever the gate finds the wheel, the next 7 is the stop.
    const std::vector<int> ids = {1, 7, 2, 3, 4, 7, 5, 6};
    for (int startSegment = 0; startSegment < 8; ++startSegment)
    {
        SCOPED_TRACE(startSegment);
        wheel->GetTransform().SetLocalRotation(Engine::Quaternion::Euler({0, 0, 45.0f * startSegment + 1}));
        spin = LuckSpinWheel{};
        const Spun spun = Run(ids, 7);
        ASSERT_GE(spun.firstSeen, 0);
        int expected = spun.firstSeen;
        while (ids[static_cast<std::size_t>(expected)] != 7)
            expected = (expected + 1) % 8;
        EXPECT_EQ(spun.landed, expected);
        EXPECT_EQ(LuckSpinWheel::SegmentAt(spun.angle, 8), expected);
    }
}

TEST(RewardsLuckSpinWheel, TheWheelAngleIsReadInZeroToThreeSixty)
{
    struct Case
    {
        float degrees;
        int segment;
    };
    const Case cases[] = {{0, 0}, {44.9f, 0}, {45.1f, 1}, {359.5f, 7}, {-10, 7}, {725, 0}};
    Engine::World world;
    Engine::SceneObject* wheel = world.Instantiate(nlohmann::json::parse(R"({"name": "wheel"})"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.degrees);
        wheel->GetTransform().SetLocalRotation(Engine::Quaternion::Euler({0, 0, c.degrees}));
        const float angle = LuckSpinWheel::WheelAngle(wheel->GetTransform());
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, 360);
        EXPECT_EQ(LuckSpinWheel::SegmentAt(angle, 8), c.segment);
    }
}
