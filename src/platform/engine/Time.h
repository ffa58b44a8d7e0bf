// Frame timing as components see it. Game time is scaled by timeScale; "unscaled" and
// realtime values are not. Inside FixedUpdate, deltaTime is the fixed step.
#pragma once

#include <cstdint>

namespace Engine
{

struct Time
{
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;
    static constexpr int kDefaultMaxFixedStepsPerFrame = 8;

    float deltaTime = 0;          // scaled; the fixed step inside FixedUpdate
    float unscaledDeltaTime = 0;  // real seconds of the last frame
    float timeScale = 1;
    float fixedDeltaTime = kDefaultFixedDeltaTime;
    // Real frame time is clamped to this before scaling, so a stall does not teleport.
    float maximumDeltaTime = kDefaultMaximumDeltaTime;
    int maxFixedStepsPerFrame = kDefaultMaxFixedStepsPerFrame;
    double time = 0;           // game seconds since start-up
    double fixedTime = 0;      // game seconds of the fixed steps run so far
    double unscaledTime = 0;   // real seconds since start-up (sum of frame deltas)
    double realtimeSinceStartup = 0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace Engine
