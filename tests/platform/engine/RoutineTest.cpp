/*
 * Checks when coroutine routines resume within a frame, how they end, and what happens to their
 * locals when they are stopped. Small routines write lines into a journal while a Host component
 * adds its own frame callbacks, so one exact list shows the order of both. Guard objects inside
 * the routines count destructions, which tells a routine that was destroyed from one that merely
 * stopped being resumed. Time moves only through World::Tick, usually by 0.25 seconds, so frame
 * numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace
{
using Journal = std::vector<std::string>;

// Writes its frame callbacks into the journal; `onUpdate` runs inside Update.
class Host : public Component
{
    MIROVA_COMPONENT(Host)

public:
    // Must be set before the first tick, because Update and LateUpdate write through it without a
    // check.
    Journal* journal = nullptr;
    std::function<void()> onUpdate;
    // Off by default, so tests that compare the whole journal don't depend on how many fixed steps
    // fall into a frame.
    bool noteFixedSteps = false;
    int fixedSteps = 0;

protected:
    void Update() override
    {
        journal->push_back("update");
        if (onUpdate)
            onUpdate();
    }
    void FixedUpdate() override
    {
        ++fixedSteps;
        if (noteFixedSteps)
            journal->push_back("fixed");
    }
    void LateUpdate() override { journal->push_back("late"); }
};

// Counts its destructions: proves a stopped routine's locals were destroyed.
struct Guard
{
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

// Notes step 0 as soon as it starts, then one line per resumed frame. The name is taken by value
// because the coroutine outlives the call that made it; the journal is a reference and must
// outlive the routine.
Routine Steps(Journal& journal, std::string name, int steps)
{
    journal.push_back(name + ".0");
    for (int i = 1; i <= steps; ++i)
    {
        co_await NextFrame();
        journal.push_back(name + "." + std::to_string(i));
    }
}

Routine WaitThenNote(RoutineWait wait, Journal& journal, std::string line)
{
    co_await std::move(wait);
    journal.push_back(line);
}

// Takes a function rather than a wait, since each pass needs a fresh wait to move into co_await.
// The loop has no exit, so the routine runs until it is stopped or its world goes.
Routine Repeat(std::function<RoutineWait()> wait, Journal& journal, std::string line)
{
    for (;;)
    {
        co_await wait();
        journal.push_back(line);
    }
}

// The guard lives in the coroutine frame, so destroying the suspended routine raises destroyed,
// while resumed changes only if the ten seconds run out.
Routine GuardedWait(int& destroyed, int& resumed)
{
    Guard guard{&destroyed};
    co_await WaitForSeconds(10);
    ++resumed;
}

class RoutineTest : public ::testing::Test
{
protected:
    // A step of 0.25 has an exact binary form, so four frames add up to one second with no
    // rounding error.
    void Run(int frames, double dt = 0.25)
    {
        for (int i = 0; i < frames; ++i)
            world.Tick(dt);
    }
    std::int64_t Frame() const { return world.GetTime().frameCount; }

    // Declared before the world: routines still waiting when it goes may write here.
    Journal journal;    // what the routines write
    Journal hostLines;  // the host's frame callbacks, unless a test points them at `journal`
    int destroyed = 0;  // Guard destructions
    World world;
    SceneObject* object = world.CreateObject("Host");
    // Members initialise in declaration order, so the world and object exist here; the journal is
    // set in the same step, before a tick can call Update.
    Host* host = [this]
    {
        Host* h = object->AddComponent<Host>();
        h->journal = &hostLines;
        return h;
    }();
    RoutineScheduler& routines = world.GetRoutines();
};
}  // namespace

TEST_F(RoutineTest, WaitForSecondsFollowsTheTimeScaleAndTheRealtimeWaitDoesNot)
{
    struct Case
    {
        float timeScale;
        std::int64_t gameFrame;  // -1: not within the run
    };
    // At 0.25 seconds a frame, scale 1 reaches one game second in frame 4; scale 0.5 adds 0.125 a
    // frame and needs 8; scale 0 adds nothing. The realtime wait ends in frame 4 in all three
    // cases.
    for (const Case c : {Case{1.0f, 4}, Case{0.5f, 8}, Case{0.0f, -1}})
    {
        SCOPED_TRACE(c.timeScale);
        Journal lines;
        World w;
        w.GetTime().timeScale = c.timeScale;
        w.GetRoutines().StartRoutine(WaitThenNote(WaitForSeconds(1), lines, "game"));
        w.GetRoutines().StartRoutine(WaitThenNote(WaitForSecondsRealtime(1), lines, "real"));
        std::int64_t gameFrame = -1, realFrame = -1;
        for (int i = 1; i <= 12; ++i)
        {
            const std::size_t before = lines.size();
            w.Tick(0.25);
            // Lines added during this tick belong to frame i, which turns the journal into frame
            // numbers.
            for (std::size_t k = before; k < lines.size(); ++k)
                (lines[k] == "game" ? gameFrame : realFrame) = i;
        }
        EXPECT_EQ(gameFrame, c.gameFrame);
        EXPECT_EQ(realFrame, 4);
    }
}

TEST_F(RoutineTest, ARoutineRunsAtOnceToItsFirstWaitAndNextFrameResumesBetweenUpdateAndLateUpdate)
{
    host->journal = &journal;
    routines.StartRoutine(*host, Steps(journal, "early", 2));
    host->onUpdate = [&]
    {
        // Started during Update of frame 1, before that frame's NextFrame resumes, yet it must
        // wait for frame 2: inUpdate.1 appears one frame after inUpdate.0.
        if (Frame() == 1)
            routines.StartRoutine(*host, Steps(journal, "inUpdate", 1));
    };
    Run(3);
    EXPECT_EQ(journal, (Journal{"early.0",                                  //
                                "update", "inUpdate.0", "early.1", "late",  // frame 1
                                "update", "early.2", "inUpdate.1", "late",  // frame 2
                                "update", "late"}));
}

TEST_F(RoutineTest, WaitForFixedUpdateResumesAfterEveryFixedStepWhateverTheFrameLength)
{
    host->journal = &journal;
    host->noteFixedSteps = true;
    routines.StartRoutine(*host, Repeat(WaitForFixedUpdate, journal, "routine"));
    // Short and long frames are mixed so that a frame can hold no fixed step or several; the
    // routine has to follow each step, not each frame.
    for (const double dt : {0.01, 0.05, 0.02, 0.005, 0.03, 0.1})
        world.Tick(dt);
    Journal steps;
    for (const std::string& line : journal)
        if (line == "fixed" || line == "routine")
            steps.push_back(line);
    ASSERT_GT(host->fixedSteps, 4);
    ASSERT_EQ(steps.size(), 2u * host->fixedSteps);
    // Even places must be the step and odd places the routine, so two steps in a row without a
    // resume between them would fail.
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], i % 2 == 0 ? "fixed" : "routine") << i;
}

TEST_F(RoutineTest, WaitForEndOfFrameResumesAfterLateUpdateAndRenderOfTheSameFrame)
{
    host->journal = &journal;
    world.SetRenderHook([&] { journal.push_back("render"); });
    host->onUpdate = [&]
    {
        // Started during Update, it still resumes at the end of the same frame, unlike a NextFrame
        // wait begun at that point.
        if (Frame() == 1)
            routines.StartRoutine(*host, Repeat(WaitForEndOfFrame, journal, "endOfFrame"));
    };
    Run(2);
    EXPECT_EQ(journal, (Journal{"update", "late", "render", "endOfFrame",  //
                                "update", "late", "render", "endOfFrame"}));
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstFrameItsConditionHolds)
{
    bool open = false;
    // The hook opens the condition in frame 3, and the routine must see it within that same tick,
    // so input runs before the condition is tested.
    world.SetInputHook([&] { open = Frame() >= 3; });
    routines.StartRoutine(*host, WaitThenNote(WaitUntil([&] { return open; }), journal, "opened"));
    Run(2);
    EXPECT_TRUE(journal.empty());
    Run(1);
    EXPECT_EQ(journal, (Journal{"opened"}));
}

TEST_F(RoutineTest, StoppingTheOwnerDestroysTheRoutinesLocalsWithoutResumingIt)
{
    struct Case
    {
        const char* name;
        std::function<void(World&, SceneObject&, Host&, RoutineHandle)> stop;
    };
    const Case cases[] = {
        {"destroy object", [](World& w, SceneObject& o, Host&, RoutineHandle) { w.Destroy(&o); }},
        {"destroy component", [](World& w, SceneObject&, Host& h, RoutineHandle) { w.Destroy(&h); }},
        {"deactivate object", [](World&, SceneObject& o, Host&, RoutineHandle) { o.SetActive(false); }},
        {"disable component", [](World&, SceneObject&, Host& h, RoutineHandle) { h.SetEnabled(false); }},
        {"stop routine",
         [](World& w, SceneObject&, Host&, RoutineHandle r) { w.GetRoutines().StopRoutine(r); }},
        {"stop all", [](World& w, SceneObject&, Host& h, RoutineHandle) { w.GetRoutines().StopAll(h); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Journal lines;
        // Declared before the world, because a guard still alive when the world is destroyed
        // writes to its counter.
        int destroyed = 0, resumed = 0;
        World w;
        SceneObject* o = w.CreateObject("Owner");
        Host* h = o->AddComponent<Host>();
        h->journal = &lines;
        const RoutineHandle handle = w.GetRoutines().StartRoutine(*h, GuardedWait(destroyed, resumed));
        w.Tick(0.25);
        EXPECT_TRUE(w.GetRoutines().IsRunning(handle));
        c.stop(w, *o, *h, handle);
        // Fifty frames of 0.25 make 12.5 seconds, longer than the ten-second wait, so a routine
        // that survived the stop would have resumed by now.
        for (int i = 0; i < 50; ++i)
            w.Tick(0.25);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(resumed, 0);
        EXPECT_FALSE(w.GetRoutines().IsRunning(handle));
    }
}

namespace
{
// Suspends twice. With fail set it throws on its first resume, so the exception starts in a
// scheduler tick and not in the call that started the routine.
Routine Inner(Journal& journal, int& destroyed, bool fail)
{
    Guard guard{&destroyed};
    journal.push_back("inner.0");
    co_await NextFrame();
    if (fail)
        throw std::runtime_error("inner failed");
    journal.push_back("inner.1");
    co_await NextFrame();
    journal.push_back("inner.2");
}

// Awaits Inner within a try block, so a failure of the inner routine can be caught like one from a
// plain call. Each of the two holds a guard on the same counter, so 2 means both frames are gone.
Routine Outer(Journal& journal, int& destroyed, bool fail)
{
    Guard guard{&destroyed};
    journal.push_back("outer.0");
    try
    {
        co_await Inner(journal, destroyed, fail);
    }
    catch (const std::exception& e)
    {
        journal.push_back(std::string("caught ") + e.what());
    }
    journal.push_back("outer.1");
    co_await WaitForSeconds(10);
    journal.push_back("outer.2");
}
}  // namespace

TEST_F(RoutineTest, AnOuterRoutineResumesWhenTheRoutineItAwaitsEnds)
{
    const RoutineHandle outer = routines.StartRoutine(*host, Outer(journal, destroyed, false));
    Run(2);
    // Inner ends in frame 2, and outer.1 follows in that same frame; handing control back costs no
    // extra frame.
    EXPECT_EQ(journal, (Journal{"outer.0", "inner.0", "inner.1", "inner.2", "outer.1"}));
    EXPECT_EQ(destroyed, 1);  // the inner frame ended
    routines.StopRoutine(outer);
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, StoppingAnOuterRoutineDestroysTheInnerOneItAwaits)
{
    const RoutineHandle outer = routines.StartRoutine(*host, Outer(journal, destroyed, false));
    // Stopped before any tick, while Outer is suspended inside Inner; stopping the outer handle
    // must free both frames at once.
    routines.StopRoutine(outer);
    EXPECT_EQ(destroyed, 2);
    Run(3);
    EXPECT_EQ(journal, (Journal{"outer.0", "inner.0"}));
}

TEST_F(RoutineTest, AnExceptionOfAnInnerRoutineReachesTheOuterOne)
{
    routines.StartRoutine(*host, Outer(journal, destroyed, true));
    Run(1);
    EXPECT_EQ(journal, (Journal{"outer.0", "inner.0", "caught inner failed", "outer.1"}));
}

namespace
{
Routine ThrowAfterAFrame(int& destroyed)
{
    Guard guard{&destroyed};
    co_await NextFrame();
    throw std::runtime_error("routine broke");
}
}  // namespace

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEndsAloneWithItsLocals)
{
    LogCapture capture;
    const RoutineHandle failing = routines.StartRoutine(*host, ThrowAfterAFrame(destroyed));
    const RoutineHandle counting = routines.StartRoutine(*host, Repeat(NextFrame, journal, "tick"));
    Run(3);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "routine broke"));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(routines.IsRunning(failing));
    EXPECT_TRUE(routines.IsRunning(counting));
    // One tick per frame, including the frame in which the other routine threw.
    EXPECT_EQ(journal.size(), 3u);
}

namespace
{
// State shared by the two routines below. The handles are filled in after each start, which works
// because both routines suspend at NextFrame before reading them.
struct Crew
{
    RoutineScheduler* routines;
    Component* owner;
    RoutineHandle self, victim;
    Journal* journal;
    int victimDestroyed = 0;
};

// Stops the victim, starts another routine and stops itself, all while the scheduler is resuming
// it. Stopping itself does not cut the body short: it runs on to its next co_await and is not
// resumed from there.
Routine Leader(Crew& crew)
{
    co_await NextFrame();
    crew.journal->push_back("leader");
    crew.routines->StopRoutine(crew.victim);
    crew.routines->StartRoutine(*crew.owner, Steps(*crew.journal, "late", 1));
    crew.routines->StopRoutine(crew.self);
    crew.journal->push_back("leader after stopping itself");
    co_await NextFrame();
    crew.journal->push_back("leader resumed");
}

Routine Victim(Crew& crew)
{
    Guard guard{&crew.victimDestroyed};
    for (;;)
    {
        co_await NextFrame();
        crew.journal->push_back("victim");
    }
}
}  // namespace

TEST_F(RoutineTest, RoutinesMayStopAndStartRoutinesWhileTheyRun)
{
    Crew crew{&routines, host, {}, {}, &journal};
    crew.self = routines.StartRoutine(*host, Leader(crew));
    crew.victim = routines.StartRoutine(*host, Victim(crew));
    Run(3);
    // The leader was started first and so resumes first in frame 1, stopping the victim before it
    // can write a line. late.0 is noted during the start call and late.1 in frame 2.
    EXPECT_EQ(journal, (Journal{"leader", "late.0", "leader after stopping itself", "late.1"}));
    EXPECT_EQ(crew.victimDestroyed, 1);
    // Both routines refer to crew, a local that goes before the fixture's world, so none may still
    // be waiting when the test returns.
    EXPECT_EQ(routines.GetRunningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnADisabledComponentIsRefused)
{
    LogCapture capture;
    host->SetEnabled(false);
    int resumed = 0;
    EXPECT_FALSE(routines.StartRoutine(*host, GuardedWait(destroyed, resumed)));
    EXPECT_EQ(destroyed + resumed, 0);  // the body never ran; its frame is freed unstarted
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "cannot start a routine on Host"));
}
