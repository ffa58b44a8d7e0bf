// Placeholder: the scheduler lands next; the world already ticks it.
#pragma once

namespace Engine
{
class World;

class TimerManager
{
public:
    explicit TimerManager(World& world) : m_World(world) {}
    // Advances by one frame: game-time entries by dt, real-time entries by unscaledDt.
    void Tick(float dt, float unscaledDt);

private:
    World& m_World;
};
}  // namespace Engine
