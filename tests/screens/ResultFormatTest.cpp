// The result dialogs' number patterns: amounts with at most two decimals, whole percents.
#include <gtest/gtest.h>

#include "screens/ResultFormat.h"

using namespace Mirova;

// Checks the text made from amounts and fractions against a table of values.
TEST(ResultFormat, AmountsShowAtMostTwoDecimalsWithoutTrailingOrLeadingZeros)
{
    struct Case
    {
        double value;
        const char* text;
    };
    // 12.256 rounds up to 12.26. An integer part of zero is dropped, which leaves ".5" for 0.5 and
    // no text at all for 0.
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
