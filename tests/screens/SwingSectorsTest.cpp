// The sectors of a swinging multiplier pointer: borders of equal sectors and the sector of an
// angle, also as a transform reports it (0..360).
#include <gtest/gtest.h>

#include <vector>

#include "screens/SwingSectors.h"

using namespace Mirova;

TEST(SwingSectorsTest, FiveRatesAtTheDefaultAnglesGiveSectorsOfTwelveDegrees)
{
    EXPECT_EQ(SwingSectors::Borders(5), (std::vector<float>{30, 18, 6, -6, -18, -30}));
    EXPECT_EQ(SwingSectors::Borders(2, 10, -10), (std::vector<float>{10, 0, -10}));
    EXPECT_TRUE(SwingSectors::Borders(0).empty());
}

TEST(SwingSectorsTest, AnAngleFallsInTheSectorWhoseBordersHoldIt)
{
    const std::vector<float> borders = SwingSectors::Borders(5);
    struct Case
    {
        float angle;
        int sector;
    };
    for (const Case c : std::vector<Case>{{20, 0},
                                          {0, 2},
                                          {340, 4},  // -20 as a transform's z angle
                                          {18, 0},   // a lower border belongs to its sector
                                          {17.9f, 1},
                                          {6, 1},
                                          {-6, 2},
                                          {354, 2},  // -6 from 0..360 is the same
                                          {-6.1f, 3},
                                          {330, 4},  // -30, the end of the swing
                                          {30, 0},   // the start of the swing is in no sector
                                          {100, 0},
                                          {200, 0}})
        EXPECT_EQ(SwingSectors::ArrowIndex(c.angle, borders), c.sector) << c.angle;
    EXPECT_EQ(SwingSectors::ArrowIndex(10, {}), 0);
    EXPECT_EQ(SwingSectors::ArrowIndex(10, {30}), 0);
}
