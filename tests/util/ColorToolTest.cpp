/*
 * Checks that hex text becomes colour channels from 0 to 1, and that malformed text falls back to
 * white with a warning.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "util/ColorTool.h"

using namespace Mirova;

TEST(ColorToolHexToColor, ReadsChannelPairsWithAlphaOneForSixDigits)
{
    Engine::Color red = ColorTool::HexToColor("FF000080");
    EXPECT_FLOAT_EQ(red.r, 1.0f);
    EXPECT_FLOAT_EQ(red.g, 0.0f);
    // The last pair, 80, is 128 in decimal, so alpha is about 0.502.
    EXPECT_FLOAT_EQ(red.a, 128.0f / 255.0f);

    Engine::Color mixed = ColorTool::HexToColor("3366cc");
    EXPECT_FLOAT_EQ(mixed.r, 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(mixed.g, 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(mixed.b, 0xCC / 255.0f);
    EXPECT_FLOAT_EQ(mixed.a, 1.0f);
}

TEST(ColorToolHexToColor, MalformedTextIsLoggedAndGivesOpaqueWhite)
{
    for (const char* bad : {"", "FFF", "FF00008", "#FF0000", "GG0000", "FF0000zz", "FF00000080"})
    {
        // A new capture for each input, so every bad text has to log its own warning.
        Engine::LogCapture capture;
        EXPECT_EQ(ColorTool::HexToColor(bad), Engine::Color::White()) << bad;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "ColorTool")) << bad;
    }
}
