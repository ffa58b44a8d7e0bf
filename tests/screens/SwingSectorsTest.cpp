// The swinging pointer's sectors and the result dialogs' number patterns.
#include <gtest/gtest.h>

#include <vector>

#include "screens/ResultFormat.h"
#include "screens/SwingSectors.h"

using namespace Mirova;

// Checks how a swing is cut into sectors and which sector an angle falls into, then the number
// patterns. The borders from SectorBorders are what ArrowIndex searches, so the cases feed one
// into the other.
TEST(SwingSectors, FiveRatesAtTheDefaultAnglesGiveSectorsOfTwelveDegreesFromTheLeft)
{
    const std::vector<float> borders = SectorBorders(5, 30, -30);
    // Has to stop the test on a mismatch, since the loop below indexes the six expected values by
    // the number of borders.
    ASSERT_EQ(borders.size(), 6u);
    const float expected[] = {30, 18, 6, -6, -18, -30};
    for (std::size_t i = 0; i < borders.size(); ++i)
        EXPECT_FLOAT_EQ(borders[i], expected[i]) << i;

    struct Case
    {
        float angle;
        int sector;
    };
    // Angles above 180 stand for negative ones: 354 is -6. A border belongs to the sector above
    // it, so 18 is in sector 0 and 17.9 in sector 1.
    const Case cases[] = {
        {20, 0},     {0, 2},      {340, 4},  // -20 degrees read from the 0..360 z angle
        {29.9f, 0},  {18, 0},     {17.9f, 1},  {6, 1},  {354, 2},
        {353.9f, 3}, {342.5f, 3}, {330.5f, 4}, {30, 0},  // the top border itself is no sector's: the first
        {329, 0},                                        // below the swing (-31): the first
        {180, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArrowIndex(c.angle, borders), c.sector) << c.angle;
}

TEST(SwingSectors, OtherCountsSplitTheSwingEvenlyAndNoBordersMeanTheFirstSector)
{
    EXPECT_EQ(SectorBorders(3, 30, -30), (std::vector<float>{30, 10, -10, -30}));
    // 355 is -5 degrees, between 10 and -10, hence the middle of three.
    EXPECT_EQ(ArrowIndex(355, SectorBorders(3, 30, -30)), 1);
    EXPECT_TRUE(SectorBorders(0, 30, -30).empty());
    EXPECT_EQ(ArrowIndex(0, {}), 0);
}

TEST(ResultFormat, AmountsShowAtMostTwoDecimalsWithoutTrailingOrLeadingZeros)
{
    struct Case
    {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {450, "450"}, {37.5, "37.5"}, {12.25, "12.25"},  {12.256, "12.26"},
        {0.5, ".5"},  {0, ""},        {100.10, "100.1"}, {-2.5, "-2.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultFormat::Amount(c.value), c.text) << c.value;
    EXPECT_EQ(ResultFormat::Percent(1.0 / 3), "33%");
    EXPECT_EQ(ResultFormat::Percent(2.0 / 3), "67%");
    EXPECT_EQ(ResultFormat::Percent(0), "0%");
    EXPECT_EQ(ResultFormat::Percent(1), "100%");
}
