#include <gtest/gtest.h>

#include "app/Options.h"

using MirovaApp::ParseOptions;

TEST(AppOptions, ScriptTakesAFileOrStdinAndKeepsTheFrameLimitApart)
{
    std::string error;
    auto options = ParseOptions({"--headless", "--script", "run.txt"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->script, "run.txt");
    EXPECT_FALSE(options->frames);

    options = ParseOptions({"--script", "-", "--frames", "9"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->script, "-");
    EXPECT_EQ(options->frames, 9);

    options = ParseOptions({"--headless"}, error);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->script.empty());
}

TEST(AppOptions, ScriptWithoutAFileIsRefused)
{
    struct Case
    {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--script", ""}, "--script needs a non-empty value"},
    };
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_FALSE(ParseOptions(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}
