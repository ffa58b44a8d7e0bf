/*
 * Runs one-shot and repeating timers by ticking a World by hand and noting the frame in which a
 * callback fires. The fixture's default frame is 0.25 s and the first tick is frame 1, so a delay
 * of 1 s comes due in frame 4. Callbacks write into locals captured by reference, which the test
 * compares once the frames have run. Timers count game time unless they ask for the real clock.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TimerManager.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace
{
class TimerTest : public ::testing::Test
{
protected:
    // Ticks `frames` frames of `dt` real seconds.
    void Run(int frames, double dt = 0.25)
    {
        for (int i = 0; i < frames; ++i)
            world.Tick(dt);
    }
    // Read inside a callback, this is the number of the frame that is firing it.
    std::int64_t Frame() const { return world.GetTime().frameCount; }

    // Must stay above `timers`, which is initialised from it.
    World world;
    TimerManager& timers = world.GetTimers();
};
}  // namespace

TEST_F(TimerTest, OnceFiresOnceAndRepeatFiresEveryIntervalUntilCancelled)
{
    std::vector<std::int64_t> once, repeat;
    timers.Once(1.0f, [&] { once.push_back(Frame()); });
    const TimerId beat = timers.Repeat(0.5f, [&] { repeat.push_back(Frame()); });

    Run(8);
    EXPECT_EQ(once, (std::vector<std::int64_t>{4}));
    EXPECT_EQ(repeat, (std::vector<std::int64_t>{2, 4, 6, 8}));
    EXPECT_TRUE(timers.IsPending(beat));

    EXPECT_TRUE(timers.Cancel(beat));
    // An id is spent once cancelled, so the second call finds nothing and says so.
    EXPECT_FALSE(timers.Cancel(beat));
    Run(4);
    EXPECT_EQ(repeat.size(), 4u);
    EXPECT_EQ(timers.GetPendingCount(), 0u);
}

TEST_F(TimerTest, ALongFrameFiresTheMissedBeatsOfARepeatingTimer)
{
    int beats = 0;
    timers.Repeat(
        0.1f, [&] { ++beats; }, nullptr, TimerClock::Real);
    world.Tick(0.3);  // real time is not clamped like game time
    // 0.1f lies slightly above 0.1, so three beats add up to a hair more than 0.3. The third beat
    // must not be lost to that rounding.
    EXPECT_EQ(beats, 3);
}

TEST_F(TimerTest, OwnerDestructionAndCancelAllStopTheOwnersTimersOnly)
{
    SceneObject* doomed = world.CreateObject("Doomed");
    SceneObject* keeper = world.CreateObject("Keeper");
    int doomedFired = 0, keeperFired = 0, cancelledFired = 0;
    timers.Once(
        0.5f, [&] { ++doomedFired; }, doomed);
    timers.Repeat(
        0.25f, [&] { ++cancelledFired; }, keeper);
    timers.Once(
        0.5f, [&] { ++keeperFired; }, keeper);

    // Destroying is put off to the end of the frame. The doomed object's timer would be due in
    // frame 2, so it must go together with its owner in frame 1.
    world.Destroy(doomed);
    Run(1);  // the object goes at the end of this frame
    EXPECT_EQ(cancelledFired, 1);
    // The count covers the keeper's repeating timer and its one-shot, which is still waiting. The
    // four frames after this would have fired both.
    EXPECT_EQ(timers.CancelAll(*keeper), 2);
    Run(4);
    EXPECT_EQ(doomedFired, 0);
    EXPECT_EQ(keeperFired, 0);
    EXPECT_EQ(cancelledFired, 1);
}

TEST_F(TimerTest, GameTimersFollowTheTimeScaleAndRealTimersDoNot)
{
    struct Case
    {
        float timeScale;
        std::int64_t gameFrame;  // -1: never within the run
    };
    // At half speed a frame adds 0.125 s of game time, so 1 s is reached in frame 8. At 0 game
    // time stands still, while the real timer fires in frame 4 whatever the scale.
    for (const Case c : {Case{1.0f, 4}, Case{0.5f, 8}, Case{0.0f, -1}})
    {
        SCOPED_TRACE(c.timeScale);
        World w;
        w.GetTime().timeScale = c.timeScale;
        std::int64_t gameFrame = -1, realFrame = -1;
        w.GetTimers().Once(1.0f, [&] { gameFrame = w.GetTime().frameCount; });
        w.GetTimers().Once(
            1.0f, [&] { realFrame = w.GetTime().frameCount; }, nullptr, TimerClock::Real);
        for (int i = 0; i < 12; ++i)
            w.Tick(0.25);
        EXPECT_EQ(gameFrame, c.gameFrame);
        EXPECT_EQ(realFrame, 4);
    }
}

TEST_F(TimerTest, CallbacksMayAddAndCancelTimersWhileTheyRun)
{
    std::vector<std::string> log;
    // The callbacks capture these ids by reference, because the ids are only assigned after the
    // callbacks have been made.
    TimerId victim = kNoTimer, self = kNoTimer;
    // The three timers are due in the same frame and fire in the order they were made, so this one
    // can cancel `victim` before its turn.
    timers.Once(0.25f,
                [&]
                {
                    log.push_back("first@" + std::to_string(Frame()));
                    timers.Cancel(victim);
                    // Made during the tick: starts counting next frame, even with no delay.
                    timers.Once(0.0f, [&] { log.push_back("added@" + std::to_string(Frame())); });
                });
    victim = timers.Once(0.25f, [&] { log.push_back("victim"); });
    self = timers.Repeat(0.25f,
                         [&]
                         {
                             log.push_back("self@" + std::to_string(Frame()));
                             // Without this the timer would log again in frames 2 and 3.
                             timers.Cancel(self);
                         });
    Run(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first@1", "self@1", "added@2"}));
}

TEST_F(TimerTest, ATimerMadeDuringAFrameCountsFromTheNextFrame)
{
    // The input hook runs early in the frame, before the timers tick: the frame's delta happened
    // before the timer existed.
    std::int64_t fired = -1;
    world.SetInputHook(
        [&]
        {
            // Made in frame 3, the timer counts frames 4 and 5 and fires in 5. Had the delta of
            // frame 3 counted too, it would fire in 4.
            if (Frame() == 3)
                timers.Once(0.5f, [&] { fired = Frame(); });
        });
    Run(6);
    EXPECT_EQ(fired, 5);
}

TEST_F(TimerTest, AThrowingCallbackIsLoggedAndTheOthersStillFire)
{
    LogCapture capture;
    int fired = 0;
    // Made first, so an exception that escaped would keep the second timer from firing.
    timers.Once(0.25f, [] { throw std::runtime_error("timer broke"); });
    timers.Once(0.25f, [&] { ++fired; });
    Run(2);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "timer broke"));
    // The timer that threw is used up like any other one-shot and is not tried again.
    EXPECT_EQ(timers.GetPendingCount(), 0u);
}

TEST_F(TimerTest, ATimerWithoutACallbackIsRefused)
{
    LogCapture capture;
    EXPECT_EQ(timers.Once(1.0f, nullptr), kNoTimer);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "needs a callback"));
}
