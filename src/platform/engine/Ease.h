// Named easing curves for tweens: the standard Penner set (sine, quad, cubic, quart, quint, expo,
// circ, elastic, back with overshoot 1.70158, bounce) plus a custom curve type. No dependencies.
#pragma once

#include <functional>

namespace Engine
{

enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A custom curve: progress 0..1 in, eased progress out (may leave 0..1 to overshoot).
using EaseFunction = std::function<float(float)>;

// Eased progress for t in [0, 1]. Every named curve answers exactly 0 at t <= 0 and exactly 1 at
// t >= 1, so a finished tween lands on its end value bit for bit.
float EvaluateEase(Ease ease, float t);

// "InOutSine" for Ease::InOutSine; used in log lines.
const char* EaseName(Ease ease);

}  // namespace Engine
