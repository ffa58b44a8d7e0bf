/*
 * Keeps each started routine in a slot, in start order, and drives it from one wait to the next.
 * Start takes over the coroutine frame and runs it through Drive; Stamp then records when the new
 * wait is due, and the three Resume passes pick the waits that have come due. Stopping a routine
 * that is executing only marks it, and Drive or IsReady destroys it once control is back. Ended
 * slots stay in place as nulls until no pass is walking them, so indexes hold during a pass.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace Engine
{
namespace
{
constexpr double kTimeEpsilon = 1e-6;  // frame deltas are floats summed in doubles
}

RoutineScheduler::~RoutineScheduler()
{
    // Destroying frames runs the destructors of their locals, which may call StartRoutine; the
    // flag makes Start refuse, so no new slot appears during the loop.
    m_TearingDown = true;
    for (std::size_t i = 0; i < m_Slots.size(); ++i)
        Stop(i);
}

RoutineHandle RoutineScheduler::StartRoutine(Component& owner, Routine routine)
{
    const SceneObject& object = owner.GetSceneObject();
    if (!owner.IsEnabled() || !object.IsActiveInHierarchy() || object.IsDestroyPending())
    {
        Log::Warning(std::string("RoutineScheduler: cannot start a routine on ") + owner.GetTypeName() +
                     " of '" + object.GetName() + "': it is disabled, inactive or being destroyed");
        // The routine parameter still owns the frame, so the body is destroyed without having run.
        return {};
    }
    return Start(&owner, std::move(routine));
}

RoutineHandle RoutineScheduler::StartRoutine(Routine routine)
{
    return Start(nullptr, std::move(routine));
}

RoutineHandle RoutineScheduler::Start(const Component* owner, Routine routine)
{
    if (!routine)
    {
        Log::Warning("RoutineScheduler: StartRoutine got an empty routine (already started or moved from)");
        return {};
    }
    if (m_TearingDown)
        return {};
    // Ownership moves to the slot; otherwise the Routine parameter would destroy the frame on
    // return.
    Routine::Handle root = routine.Release();
    Routine::promise_type& p = root.promise();
    // Ids start at 1 and count up, so 0 stays free for the empty handle and an old handle does not
    // match a later routine.
    p.id = m_NextId++;
    p.owner = owner;
    // The token lets ResumeWhere notice a vanished owner without touching the raw owner pointer.
    if (owner)
        p.ownerToken = owner->GetToken();
    p.leaf = root;
    m_Slots.push_back({p.id, root});
    // Built before Drive, because a routine without a wait ends in there and its promise is gone
    // afterwards. The caller then holds a valid id for which IsRunning answers false.
    const RoutineHandle handle{p.id};
    Drive(m_Slots.size() - 1);
    return handle;
}

void RoutineScheduler::Drive(std::size_t index)
{
    // Slots are only appended while anything runs (Compact waits for the outermost pass), so
    // `index` stays valid; `root` is copied out because the vector itself may move.
    const Routine::Handle root = m_Slots[index].root;
    Routine::promise_type& p = root.promise();
    p.running = true;
    p.waiting = false;
    p.wait.predicate = nullptr;  // the wait is over; a new WaitUntil brings its own
    // Resuming starts at the innermost frame, not the root: if A awaits B and B waited, B
    // continues first and A follows when B ends.
    std::coroutine_handle<> next = p.leaf;
    while (next && !p.stopRequested)
    {
        // Cleared before each resume so that only the awaiter reached in this step decides what
        // comes next: a nested routine, the parent of one that ended, or null for a wait or the
        // end of the root.
        p.next = {};
        next.resume();
        next = p.next;
    }
    p.running = false;
    if (root.done() || p.stopRequested)
    {
        // Only an exception that left the root arrives here, as inner ones are rethrown in their
        // outer routine. It is reported before Stop, which destroys the frame holding it.
        if (p.exception)
            m_World.Guarded("routine", [&] { std::rethrow_exception(p.exception); });
        Stop(index);
    }
    else if (p.waiting)
    {
        Stamp(p);
    }
}

// Turns the wait just asked for into the earliest moment it may resume. WaitForSeconds(0.5f) asked
// in frame 10 at time 2.0 gives until = 2.5 and readyFrame = 11.
void RoutineScheduler::Stamp(Routine::promise_type& p)
{
    const Time& t = m_World.GetTime();
    p.readyFrame = t.frameCount + 1;
    switch (p.wait.kind)
    {
        case RoutineWait::Kind::Seconds:
            p.until = t.time + p.wait.seconds;
            break;
        case RoutineWait::Kind::SecondsRealtime:
            p.until = t.unscaledTime + p.wait.seconds;
            break;
        case RoutineWait::Kind::FixedUpdate:
            // ResumeFixedStep raises the counter before its pass, so a routine resumed in step 7
            // that waits again is due at step 8.
            p.readyFixedStep = m_FixedSteps + 1;
            break;
        case RoutineWait::Kind::EndOfFrame:
            // Asked during the end-of-frame pass, the wait belongs to the next frame; asked
            // earlier, to this one.
            p.readyFrame = m_InEndOfFrame ? t.frameCount + 1 : t.frameCount;
            break;
        default:
            break;
    }
}

void RoutineScheduler::Stop(std::size_t index)
{
    // A null root means the routine has ended already, so stopping twice is harmless and m_Ended
    // counts it once.
    const Routine::Handle root = m_Slots[index].root;
    if (!root)
        return;
    Routine::promise_type& p = root.promise();
    if (p.running)
    {
        p.stopRequested = true;  // destroyed once its current step returns to Drive
        return;
    }
    // Cleared first: destructors of the routine's locals may stop or start routines.
    m_Slots[index].root = {};
    ++m_Ended;
    root.destroy();
}

bool RoutineScheduler::StopRoutine(RoutineHandle handle)
{
    if (!handle)
        return false;
    for (std::size_t i = 0; i < m_Slots.size(); ++i)
        if (m_Slots[i].id == handle.id)
        {
            // Read before Stop, which may destroy the promise. A second stop of a routine that is
            // only marked answers false.
            const bool running = m_Slots[i].root && !m_Slots[i].root.promise().stopRequested;
            Stop(i);
            return running;
        }
    return false;
}

void RoutineScheduler::StopAll(const Component& owner)
{
    // Walks by index against the current size, because a destructor run by Stop may append slots
    // and move the vector.
    for (std::size_t i = 0; i < m_Slots.size(); ++i)
        if (m_Slots[i].root && m_Slots[i].root.promise().owner == &owner)
            Stop(i);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    if (!handle)
        return false;
    for (const Slot& slot : m_Slots)
        if (slot.id == handle.id)
            return slot.root && !slot.root.promise().stopRequested;
    return false;
}

std::size_t RoutineScheduler::GetRunningCount() const
{
    return static_cast<std::size_t>(std::count_if(m_Slots.begin(), m_Slots.end(),
                                                  [](const Slot& s)
                                                  { return s.root && !s.root.promise().stopRequested; }));
}

// Needs a slot whose root is not null. It can end the routine itself, when a WaitUntil predicate
// throws or stops it; the answer is then false and the promise must not be used again.
bool RoutineScheduler::IsReady(std::size_t index)
{
    Routine::promise_type& p = m_Slots[index].root.promise();
    const Time& t = m_World.GetTime();
    // Holds even a zero-second wait, or a predicate that is already true, back to a later frame.
    if (t.frameCount < p.readyFrame)
        return false;
    switch (p.wait.kind)
    {
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::Seconds:
            // With until = 2.5, a summed time of 2.4999995 counts as reached instead of costing
            // one more frame.
            return t.time + kTimeEpsilon >= p.until;
        case RoutineWait::Kind::SecondsRealtime:
            return t.unscaledTime + kTimeEpsilon >= p.until;
        case RoutineWait::Kind::Until:
        {
            if (!p.wait.predicate)
                return true;
            // Marked running so that a predicate stopping its own routine cannot free itself.
            bool ready = false, threw = true;
            p.running = true;
            m_World.Guarded("routine WaitUntil",
                            [&]
                            {
                                ready = p.wait.predicate();
                                threw = false;
                            });
            p.running = false;
            // threw is cleared only after the predicate has returned, so an exception caught by
            // the guard ends the routine here instead of being raised again every frame.
            if (threw || p.stopRequested)
            {
                Stop(index);
                return false;
            }
            return ready;
        }
        default:
            return false;
    }
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready&& ready)
{
    ++m_Depth;
    // Routines started during the pass sit past `count`: they already ran this frame.
    const std::size_t count = m_Slots.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        const Routine::Handle root = m_Slots[i].root;
        if (!root)
            continue;
        Routine::promise_type& p = root.promise();
        // A running routine is in the middle of a step, for example when its own code leads to
        // another pass; resuming a coroutine that is not suspended is undefined.
        if (p.running || !p.waiting)
            continue;
        if (p.ownerToken && !p.ownerToken->object)
        {
            Stop(i);  // owner gone without being disabled first
            continue;
        }
        if (ready(i, p))
            Drive(i);
    }
    --m_Depth;
    Compact();
}

void RoutineScheduler::ResumeFrame()
{
    ResumeWhere(
        [&](std::size_t i, Routine::promise_type& p)
        {
            const auto kind = p.wait.kind;
            const bool framePhase =
                kind == RoutineWait::Kind::NextFrame || kind == RoutineWait::Kind::Seconds ||
                kind == RoutineWait::Kind::SecondsRealtime || kind == RoutineWait::Kind::Until;
            return framePhase && IsReady(i);
        });
}

void RoutineScheduler::ResumeFixedStep()
{
    // Raised before the pass, so waits stamped during the previous step are now due.
    ++m_FixedSteps;
    ResumeWhere(
        [&](std::size_t, Routine::promise_type& p)
        { return p.wait.kind == RoutineWait::Kind::FixedUpdate && m_FixedSteps >= p.readyFixedStep; });
}

void RoutineScheduler::ResumeEndOfFrame()
{
    // Tells Stamp that waits asked from here on belong to the next frame.
    m_InEndOfFrame = true;
    const std::int64_t frame = m_World.GetTime().frameCount;
    ResumeWhere([&](std::size_t, Routine::promise_type& p)
                { return p.wait.kind == RoutineWait::Kind::EndOfFrame && frame >= p.readyFrame; });
    m_InEndOfFrame = false;
}

void RoutineScheduler::Compact()
{
    // Removing slots shifts the later ones, so a nested pass leaves this to the outermost one.
    // erase_if keeps the start order of the rest.
    if (m_Depth > 0 || m_Ended == 0)
        return;
    std::erase_if(m_Slots, [](const Slot& s) { return !s.root; });
    m_Ended = 0;
}

}  // namespace Engine
