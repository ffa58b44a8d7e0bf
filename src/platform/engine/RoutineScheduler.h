// Placeholder: routines land next; the world already calls the resume points.
#pragma once

namespace Engine
{
class World;
class Component;

class RoutineScheduler
{
public:
    explicit RoutineScheduler(World& world) : m_World(world) {}
    void ResumeFrame();          // after the fixed steps: NextFrame, WaitForSeconds*, WaitUntil
    void ResumeFixedStep();      // after each fixed step: WaitForFixedUpdate
    void ResumeEndOfFrame();     // after rendering: WaitForEndOfFrame
    void StopAll(const Component& owner);

private:
    World& m_World;
};
}  // namespace Engine
