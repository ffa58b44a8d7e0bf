// TTime over Engine::World::Current()->GetTime().
#include "state/TTime.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Mirova
{

// Forwards each call to the timing of whichever world is current at that moment. No world is
// remembered between calls, so a scale that was set belongs to that world's timing and not to this
// class.
float TTime::GetTimeScale()
{
    Engine::World* world = Engine::World::Current();
    return world ? world->GetTime().timeScale : 1.0f;
}

void TTime::SetTimeScale(float scale)
{
    Engine::World* world = Engine::World::Current();
    if (world == nullptr)
    {
        Engine::Log::Warning("TTime.timeScale set with no world running; ignored");
        return;
    }
    // The finite test is needed because NaN < 0 is false and would pass the second test alone. A
    // scale of 0 is accepted.
    if (!std::isfinite(scale) || scale < 0)
    {
        Engine::Log::Warning(
            fmt::format("TTime.timeScale cannot be {}; kept at {}", scale, world->GetTime().timeScale));
        return;
    }
    world->GetTime().timeScale = scale;
}

double TTime::GetUnscaledTime()
{
    Engine::World* world = Engine::World::Current();
    return world ? world->GetTime().unscaledTime : 0.0;
}

double TTime::GetRealtimeSinceStartup()
{
    Engine::World* world = Engine::World::Current();
    return world ? world->GetTime().realtimeSinceStartup : 0.0;
}

void TTime::ResumeTimeScale()
{
    // Goes through the setter, so without a world it logs the warning and changes nothing.
    SetTimeScale(1.0f);
}

}  // namespace Mirova
