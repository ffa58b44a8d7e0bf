// What the game asks of the running application as a whole: the frame rate the front end aims
// for. Process-wide, main thread only. The window front end paces its frames by it; the
// headless runner keeps its fixed step.
#pragma once

namespace Engine
{

class Application
{
public:
    // -1: no target (the platform's default pace).
    static int GetTargetFrameRate() { return s_TargetFrameRate; }
    // Zero or below means no target (stored as -1).
    static void SetTargetFrameRate(int framesPerSecond)
    {
        s_TargetFrameRate = framesPerSecond > 0 ? framesPerSecond : -1;
    }

private:
    inline static int s_TargetFrameRate = -1;
};

}  // namespace Engine
