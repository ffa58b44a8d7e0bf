// TTime: the game's static face of the current world's frame timing (time scale, unscaled and
// real time) plus the game's pause flag. Reads Engine::World::Current().
#pragma once

namespace Mirova
{

class TTime
{
public:
    // Set by the game while it is paused; TTime itself does not act on it.
    inline static bool PasueTime = false;

    // Without a world: a scale of 1 and times of 0; setting then is logged and ignored.
    static float GetTimeScale();
    static void SetTimeScale(float scale);
    static double GetUnscaledTime();
    static double GetRealtimeSinceStartup();
    static void ResumeTimeScale();  // time scale back to 1
};

}  // namespace Mirova
