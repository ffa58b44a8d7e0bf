/*
 * Maps a tween's linear progress to eased progress through closed formulas, and an Ease value to
 * its name for log lines. EvaluateEase first settles both ends, then picks one formula; the power
 * curves share three helpers that take the exponent, and the bounce curves are built from
 * OutBounce by mirroring and halving. Nothing is stored between calls, so the result depends on
 * the arguments alone. The name table is tied to the enum by position.
 */
#include "platform/engine/Ease.h"

#include <cmath>
#include <iterator>

#include "platform/engine/Math.h"

namespace Engine
{
namespace
{
constexpr float kBackOvershoot = 1.70158f;
// Factor on the sine's argument, not a length of time: with 10t inside the sine, a whole tween
// runs through 10 / 3 turns.
constexpr float kElasticPeriod = 2.0f * Mathf::PI / 3.0f;
// The in-out form puts 20t inside the sine, so this factor gives 20 / 4.5, about 4.4 turns, over
// both halves.
constexpr float kElasticInOutPeriod = 2.0f * Mathf::PI / 4.5f;

float OutBounce(float t)
{
    // n is d squared, so the first arc reaches exactly 1 at t = 1 / d. Each later arc is the same
    // parabola moved to its own centre and raised so that it meets 1 at its edges: 0.75 + n * (0.5
    // / d)^2 = 1.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d)
    {
        // Example: t = 0.5 becomes about -0.045 here, and the result is 0.0156 + 0.75 = 0.7656.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, Out and InOut of the power curves t^p.
float InPow(float t, int p)
{
    return std::pow(t, static_cast<float>(p));
}
float OutPow(float t, int p)
{
    return 1.0f - std::pow(1.0f - t, static_cast<float>(p));
}
float InOutPow(float t, int p)
{
    // The factor 2^(p-1) makes both halves meet at 0.5. With p = 2, t = 0.25 gives 2 * 0.0625 =
    // 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(p - 1)) * std::pow(t, static_cast<float>(p))
                    : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(p)) / 2.0f;
}
}  // namespace

float EvaluateEase(Ease ease, float t)
{
    // The ends are answered before the formulas because some miss them: InExpo at 0 would give
    // 2^-10, about 0.001. Beyond 1, InCirc would take the root of a negative number.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    constexpr float pi = Mathf::PI;
    switch (ease)
    {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            // The offset 10.75 puts the sine at -pi/2 when t = 1, so the leading minus brings the
            // curve to exactly +1 there.
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) *
                                std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod)) /
                                  2.0f
                            : std::pow(2.0f, -20.0f * t + 10.0f) *
                                      std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod) / 2.0f +
                                  1.0f;
        case Ease::InBack:
        {
            // c3 - c1 is 1, so the curve ends at 1. On the way it dips to about -0.1 near t =
            // 0.42.
            constexpr float c1 = kBackOvershoot, c3 = c1 + 1.0f;
            return c3 * t * t * t - c1 * t * t;
        }
        case Ease::OutBack:
        {
            constexpr float c1 = kBackOvershoot, c3 = c1 + 1.0f;
            const float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
        case Ease::InOutBack:
        {
            // Each half is scaled by 0.5, which would also halve the dip; the larger constant
            // keeps it near 0.1.
            constexpr float c2 = kBackOvershoot * 1.525f;
            return t < 0.5f
                       ? (std::pow(2.0f * t, 2.0f) * ((c2 + 1.0f) * 2.0f * t - c2)) / 2.0f
                       : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) /
                             2.0f;
        }
        // OutBounce run backwards in time and upside down: t = 0.5 gives 1 - 0.7656 = 0.2344.
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is none of the enumerators, such as one cast from an int; it
    // eases linearly.
    return t;
}

const char* EaseName(Ease ease)
{
    // Must keep the order of the enum in Ease.h, since the value is the index: InOutSine is 3 and
    // so is its name.
    static constexpr const char* kNames[] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce",
    };
    // The unsigned cast turns a negative value into a huge index, so the one comparison below
    // catches both ends.
    const auto index = static_cast<std::size_t>(ease);
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

}  // namespace Engine
