// Runs the world's routines. A started routine runs at once up to its first wait; the world then
// resumes waits at three points of the frame: after each fixed step (WaitForFixedUpdate), after
// the fixed steps (NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil) and after the
// end-of-frame callbacks (WaitForEndOfFrame). Routines resume in the order they were started.
// A routine owned by a component stops when the component is disabled, its object deactivated,
// or either destroyed. Depends on Routine and World (time, exception guard).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Routine.h"

namespace Engine
{
class World;
class Component;

struct RoutineHandle
{
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class RoutineScheduler
{
public:
    explicit RoutineScheduler(World& world) : m_World(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` now up to its first wait. Refused (logged, empty handle) when the owner is
    // disabled, inactive or being destroyed, or the routine is empty.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    // A routine of no component: it ends by itself or with StopRoutine.
    RoutineHandle StartRoutine(Routine routine);
    // Safe from inside any routine, the stopped one included (it then ends at its next wait).
    // Answers whether the routine was running.
    bool StopRoutine(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t GetRunningCount() const;

    void ResumeFrame();       // after the fixed steps: NextFrame, WaitForSeconds*, WaitUntil
    void ResumeFixedStep();   // after each fixed step: WaitForFixedUpdate
    void ResumeEndOfFrame();  // after rendering: WaitForEndOfFrame

private:
    struct Slot
    {
        std::uint64_t id = 0;
        Routine::Handle root;  // null once ended
    };

    RoutineHandle Start(const Component* owner, Routine routine);
    // Resumes the chain of the slot's routine until it waits again, ends, or is stopped.
    void Drive(std::size_t index);
    void Stop(std::size_t index);
    void Stamp(Routine::promise_type& root);
    bool IsReady(std::size_t index);
    template <class Ready>
    void ResumeWhere(Ready&& ready);
    void Compact();

    World& m_World;
    std::vector<Slot> m_Slots;
    std::uint64_t m_NextId = 1;
    std::uint64_t m_FixedSteps = 0;
    std::size_t m_Ended = 0;  // null slots waiting for Compact
    int m_Depth = 0;          // >0 while a resume pass walks the slots
    bool m_InEndOfFrame = false;
    bool m_TearingDown = false;
};
}  // namespace Engine
