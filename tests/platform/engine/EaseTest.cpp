/*
 * Runs a table of easing curves through EaseName and EvaluateEase and compares names, three sample
 * values per curve, both end points and the clamping outside 0..1. One loop covers the whole
 * table, so a curve is tested here only once it has a row.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/engine/Ease.h"

using namespace Engine;

namespace
{
// One row per curve; the name is both the text EaseName must return and the label shown on a
// failure. For InQuad the values are 0.25 * 0.25 = 0.0625, 0.5 * 0.5 = 0.25 and 0.8 * 0.8 = 0.64.
struct EaseCase
{
    Ease ease;
    const char* name;
    // Values may leave 0..1: OutBack is 1.087697 at t = 0.5 and InBack is -0.0876975 there.
    std::array<float, 3> expected;  // at t = 0.25, 0.5, 0.8
};

// Reference values computed independently from the published Penner formulas (double precision).
constexpr EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0.25f, 0.5f, 0.8f}},
    {Ease::InSine, "InSine", {0.07612047f, 0.2928932f, 0.690983f}},
    {Ease::OutSine, "OutSine", {0.3826834f, 0.7071068f, 0.9510565f}},
    {Ease::InOutSine, "InOutSine", {0.1464466f, 0.5f, 0.9045085f}},
    {Ease::InQuad, "InQuad", {0.0625f, 0.25f, 0.64f}},
    {Ease::OutQuad, "OutQuad", {0.4375f, 0.75f, 0.96f}},
    {Ease::InOutQuad, "InOutQuad", {0.125f, 0.5f, 0.92f}},
    {Ease::InCubic, "InCubic", {0.015625f, 0.125f, 0.512f}},
    {Ease::OutCubic, "OutCubic", {0.578125f, 0.875f, 0.992f}},
    {Ease::InOutCubic, "InOutCubic", {0.0625f, 0.5f, 0.968f}},
    {Ease::InQuart, "InQuart", {0.00390625f, 0.0625f, 0.4096f}},
    {Ease::OutQuart, "OutQuart", {0.6835938f, 0.9375f, 0.9984f}},
    {Ease::InOutQuart, "InOutQuart", {0.03125f, 0.5f, 0.9872f}},
    {Ease::InQuint, "InQuint", {0.0009765625f, 0.03125f, 0.32768f}},
    {Ease::OutQuint, "OutQuint", {0.7626953f, 0.96875f, 0.99968f}},
    {Ease::InOutQuint, "InOutQuint", {0.015625f, 0.5f, 0.99488f}},
    {Ease::InExpo, "InExpo", {0.005524272f, 0.03125f, 0.25f}},
    {Ease::OutExpo, "OutExpo", {0.8232233f, 0.96875f, 0.9960938f}},
    {Ease::InOutExpo, "InOutExpo", {0.015625f, 0.5f, 0.9921875f}},
    {Ease::InCirc, "InCirc", {0.03175416f, 0.1339746f, 0.4f}},
    {Ease::OutCirc, "OutCirc", {0.6614378f, 0.8660254f, 0.9797959f}},
    {Ease::InOutCirc, "InOutCirc", {0.0669873f, 0.5f, 0.9582576f}},
    {Ease::InElastic, "InElastic", {-0.005524272f, -0.015625f, -0.125f}},
    {Ease::OutElastic, "OutElastic", {0.9116117f, 1.015625f, 1.001953f}},
    {Ease::InOutElastic, "InOutElastic", {0.01196944f, 0.5f, 1.003906f}},
    {Ease::InBack, "InBack", {-0.06413656f, -0.0876975f, 0.2941978f}},
    {Ease::OutBack, "OutBack", {0.8174097f, 1.087697f, 1.046451f}},
    {Ease::InOutBack, "InOutBack", {-0.09968184f, 0.5f, 1.092556f}},
    {Ease::InBounce, "InBounce", {0.02734375f, 0.234375f, 0.6975f}},
    {Ease::OutBounce, "OutBounce", {0.4726562f, 0.765625f, 0.94f}},
    {Ease::InOutBounce, "InOutBounce", {0.1171875f, 0.5f, 0.88625f}},
};
}  // namespace

TEST(EngineEase, EveryNamedCurveMatchesItsFormulaAndLandsExactlyOnItsEnds)
{
    // Must keep the order and length of EaseCase::expected, since the loop below pairs the two by
    // index.
    constexpr float kTimes[] = {0.25f, 0.5f, 0.8f};
    for (const EaseCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(EaseName(c.ease), c.name);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(EvaluateEase(c.ease, kTimes[i]), c.expected[i], 2e-5f) << "t = " << kTimes[i];
        // The ends are compared exactly, without the tolerance used above. InExpo shows why that
        // matters: its formula 2^(10t - 10) gives 1/1024 at t = 0, not 0, so the end needs its own
        // handling.
        EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
        // Outside 0..1 the progress is clamped, not extrapolated.
        EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0.0f);
        // Without the clamp, InQuad would give 1.5 * 1.5 = 2.25 here.
        EXPECT_EQ(EvaluateEase(c.ease, 1.5f), 1.0f);
    }
}
