/*
 * Checks how ParseOptions turns a list of arguments into either an options value or a refusal with
 * a message in the caller's error string. Accepted lists are read back field by field, with the
 * defaults checked by leaving options out. Refused lists mostly stand in tables that pair the
 * arguments with the expected message, and a loop runs each pair through the parser. The exact
 * wording is therefore part of what is tested, and a changed message needs its table row changed
 * too.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

using MirovaApp::ParseOptions;

TEST(AppOptions, ScriptTakesAFileOrStdinAndKeepsTheFrameLimitApart)
{
    std::string error;
    auto options = ParseOptions({"--headless", "--script", "run.txt"}, error);
    // An assertion that ends the test, because the lines below dereference the optional, which is
    // undefined when it is empty.
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->script, "run.txt");
    // `frames` is itself an optional, so this checks that no limit was given, which is not the
    // same as a limit of 0.
    EXPECT_FALSE(options->frames);

    options = ParseOptions({"--script", "-", "--frames", "9"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->script, "-");
    // Comparing an optional with a plain number holds only when it has a value and the value is
    // equal, so no separate check is needed.
    EXPECT_EQ(options->frames, 9);

    options = ParseOptions({"--headless"}, error);
    ASSERT_TRUE(options);
    // A missing script reads as the empty text, so an accepted empty `--script` value could not be
    // told from no script at all.
    EXPECT_TRUE(options->script.empty());
}

TEST(AppOptions, ScriptWithoutAFileIsRefused)
{
    struct Case
    {
        std::vector<std::string> args;
        const char* error;
    };
    // The first list ends right after the option and the second supplies a value of no characters;
    // the two get different messages.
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

TEST(AppOptions, LangTakesALanguageNameOrALocaleAndRefusesAnythingElse)
{
    struct Case
    {
        const char* value;
        // `nullopt` marks a value that must be refused. `Unspecified` cannot serve as that mark
        // because it is an accepted value in the table.
        std::optional<Framework::Language> language;
    };
    const Case cases[] = {
        {"Japanese", Framework::Language::Japanese},
        {"ko_KR.UTF-8", Framework::Language::Korean},
        {"zh-Hant-TW", Framework::Language::ChineseTraditional},
        {"it", Framework::Language::Italian},  // not one the game has texts for; the game falls back
        {"Unspecified", Framework::Language::Unspecified},
        {"klingon", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
    {
        std::string error;
        auto options = ParseOptions({"--headless", "--lang", c.value}, error);
        // Asks whether a language is held, not which one, so the `Unspecified` row goes down the
        // accepted branch.
        if (c.language)
        {
            ASSERT_TRUE(options) << c.value << ": " << error;
            EXPECT_EQ(options->language, c.language) << c.value;
        }
        else
        {
            EXPECT_FALSE(options) << c.value;
            // Matches only a part of the message, wherever it stands. The empty value must give
            // this text as well, unlike `--script`, which has its own message for an empty value.
            EXPECT_NE(error.find("--lang takes a language name"), std::string::npos) << error;
        }
    }
    std::string error;
    auto options = ParseOptions({"--headless"}, error);
    ASSERT_TRUE(options);
    // Without the option there is no language at all, which stays distinct from a given
    // `Unspecified`.
    EXPECT_FALSE(options->language);
    EXPECT_FALSE(ParseOptions({"--lang"}, error));
    EXPECT_EQ(error, "--lang needs a value");
}

TEST(AppOptions, AutoplayTakesALevelCountAndAStrategy)
{
    std::string error;
    auto options =
        ParseOptions({"--headless", "--autoplay", "30", "--strategy", "idle", "--seed", "1"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->autoplay, 30);
    EXPECT_EQ(options->strategy, MirovaApp::AutoplayStrategy::Idle);
    options = ParseOptions({"--autoplay", "3"}, error);
    ASSERT_TRUE(options) << error;
    // The strategy has a default and is not an optional, so leaving it out cannot be seen in the
    // result.
    EXPECT_EQ(options->strategy, MirovaApp::AutoplayStrategy::Smart) << "smart unless told";
    options = ParseOptions({"--headless"}, error);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->autoplay);

    struct Case
    {
        std::vector<std::string> args;
        const char* error;
    };
    // '0' is a number below the range and 'ten' is no number, yet both get the same message. The
    // last two rows hold values that are fine on their own and are refused for the combination: a
    // strategy without autoplay, and autoplay beside a script.
    const Case cases[] = {
        {{"--autoplay", "0"}, "--autoplay takes a number of levels from 1 up, not '0'"},
        {{"--autoplay", "ten"}, "--autoplay takes a number of levels from 1 up, not 'ten'"},
        {{"--autoplay"}, "--autoplay needs a value"},
        {{"--autoplay", "3", "--strategy", "clever"}, "--strategy takes smart, random or idle, not 'clever'"},
        {{"--strategy", "random"}, "--strategy goes with --autoplay"},
        {{"--autoplay", "3", "--script", "run.txt"}, "--autoplay and --script cannot run together"},
    };
    for (const Case& c : cases)
    {
        // The error string is shared by the whole test, so a refusal has to replace the text left
        // by the case before it; appending would break the exact comparison below.
        EXPECT_FALSE(ParseOptions(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(AppOptions, TheBotClaimsPlainlyAndRetriesUnlessToldToClaimByAdOrSkip)
{
    std::string error;
    auto options = ParseOptions({"--autoplay", "3"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->claim, MirovaApp::AutoplayClaim::Plain);
    EXPECT_FALSE(options->skipFails);
    options = ParseOptions({"--autoplay", "3", "--claim", "ad", "--skip-fails"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->claim, MirovaApp::AutoplayClaim::Ad);
    EXPECT_TRUE(options->skipFails);
    // Here `--claim` comes before `--autoplay`. The rule that the two go together must therefore
    // be judged on the whole list, not at the moment `--claim` is read.
    options = ParseOptions({"--claim", "plain", "--autoplay", "2"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->claim, MirovaApp::AutoplayClaim::Plain);

    struct Case
    {
        std::vector<std::string> args;
        const char* error;
    };
    // A claim without autoplay and a skip without autoplay share one message that names both
    // options, so a change to either rule touches both rows.
    const Case cases[] = {
        {{"--autoplay", "3", "--claim", "double"}, "--claim takes plain or ad, not 'double'"},
        {{"--autoplay", "3", "--claim"}, "--claim needs a value"},
        {{"--claim", "ad"}, "--claim and --skip-fails go with --autoplay"},
        {{"--skip-fails"}, "--claim and --skip-fails go with --autoplay"},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(ParseOptions(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(AppOptions, ScreenshotsAndQuitAfterAreWindowOptionsInSeconds)
{
    std::string error;
    auto options = ParseOptions(
        {"--autoplay", "1", "--screenshot-dir", "shots", "--screenshot-every", "0.5", "--quit-after", "20"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->screenshotDir, "shots");
    EXPECT_DOUBLE_EQ(options->screenshotEvery, 0.5);
    EXPECT_DOUBLE_EQ(options->quitAfter, 20);
    options = ParseOptions({"--screenshot-dir", "shots"}, error);
    ASSERT_TRUE(options) << error;
    // Zero means no timed shots, which is why 0 cannot also be accepted as an interval in the
    // table below.
    EXPECT_EQ(options->screenshotEvery, 0) << "F12 shots only";
    options = ParseOptions({}, error);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->screenshotDir.empty());
    // Zero again stands for the option not being given.
    EXPECT_EQ(options->quitAfter, 0);

    struct Case
    {
        std::vector<std::string> args;
        const char* error;
    };
    // '-1' must be taken as the value of the option before it, not as another option. '2s' starts
    // with a valid number, so the parser has to insist on reading the whole text. 'nan' is a
    // number to the standard conversions, but a test such as `value <= 0` is false for it and
    // would let it through. The last two rows are well formed and are refused only because of
    // `--headless`.
    const Case cases[] = {
        {{"--screenshot-dir"}, "--screenshot-dir needs a value"},
        {{"--screenshot-dir", ""}, "--screenshot-dir needs a non-empty value"},
        {{"--screenshot-dir", "d", "--screenshot-every", "0"},
         "--screenshot-every takes a number of seconds above 0, not '0'"},
        {{"--screenshot-dir", "d", "--screenshot-every", "-1"},
         "--screenshot-every takes a number of seconds above 0, not '-1'"},
        {{"--screenshot-dir", "d", "--screenshot-every", "2s"},
         "--screenshot-every takes a number of seconds above 0, not '2s'"},
        {{"--quit-after", "nan"}, "--quit-after takes a number of seconds above 0, not 'nan'"},
        {{"--screenshot-every", "1"}, "--screenshot-every goes with --screenshot-dir"},
        {{"--headless", "--screenshot-dir", "d"},
         "--screenshot-dir, --screenshot-every and --quit-after are for the window, not --headless"},
        {{"--headless", "--quit-after", "5"},
         "--screenshot-dir, --screenshot-every and --quit-after are for the window, not --headless"},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(ParseOptions(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(AppOptions, FoldersAreNeverTheEmptyTextAndTheSeedSaysItsRange)
{
    struct Case
    {
        std::vector<std::string> args;
        const char* error;
    };
    // The seed's upper end is 2^64 - 1. A plain unsigned conversion would wrap -5 to
    // 18446744073709551611, and 18446744073709551616 is one more than 64 bits can hold, so both
    // need a check of their own.
    const Case cases[] = {
        // The empty text used to fall back to the default folder without a word.
        {{"--headless", "--data-dir", ""}, "--data-dir needs a non-empty value"},
        {{"--headless", "--resources", ""}, "--resources needs a non-empty value"},
        {{"--seed", "-5"}, "--seed takes a whole number from 0 to 18446744073709551615, not '-5'"},
        {{"--seed", "18446744073709551616"},
         "--seed takes a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
    };
    for (const Case& c : cases)
    {
        // A new string for each case, so a refusal that wrote no message would show up as an empty
        // text.
        std::string error;
        EXPECT_FALSE(ParseOptions(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // The largest seed itself is accepted, so the range includes its end.
    const auto options = ParseOptions({"--seed", "18446744073709551615"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->seed, 18446744073709551615ULL);
}

TEST(AppOptions, AbTakesNameValuePairsInOrderAndRefusesOthers)
{
    std::string error;
    auto options = ParseOptions({"--ab", "div_speeder=1", "--headless", "--ab", "div_olympic_type=2"}, error);
    ASSERT_TRUE(options) << error;
    // The expected order is the order on the command line. Sorted by name, `div_olympic_type`
    // would come first, so this also fails if the pairs are kept in a sorted container. The
    // `--headless` between the two must not disturb them.
    const std::vector<std::pair<std::string, std::string>> expected = {{"div_speeder", "1"},
                                                                       {"div_olympic_type", "2"}};
    EXPECT_EQ(options->abParams, expected);

    struct Case
    {
        std::vector<std::string> args;
        const char* error;
    };
    // A pair needs an equals sign and a name before it: 'div_speeder' lacks the sign, '=1' lacks
    // the name.
    const Case cases[] = {
        {{"--ab"}, "--ab needs a value"},
        {{"--ab", "div_speeder"}, "--ab takes NAME=VALUE, not 'div_speeder'"},
        {{"--ab", "=1"}, "--ab takes NAME=VALUE, not '=1'"},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(ParseOptions(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(AppOptions, AdsTakesTheNetworkSettingsWithDefaultsAndRefusesBadText)
{
    std::string error;
    auto plain = ParseOptions({"--headless"}, error);
    ASSERT_TRUE(plain) << error;
    // Comparing the text form checks the six defaults at once; it also ties this line to the order
    // and number format of `ToText`.
    EXPECT_EQ(plain->ads.ToText(), "fill=1,fail=0,load=0.5s,rewarded=5s,interstitial=2s,banner=30s");
    // `--ads` is given twice, with another option in between. The first leaves `banner` out and
    // the second sets nothing else.
    auto options = ParseOptions({"--ads", "fill=0.9,fail=0.05,load=0.5s,rewarded=5s,interstitial=2s", "--seed",
                                 "4", "--ads", "banner=12s"},
                                error);
    ASSERT_TRUE(options) << error;
    // Fill 0.9 and fail 0.05 differ from the defaults 1 and 0, so seeing them here shows that the
    // second `--ads` adds to the first and does not start again from the defaults.
    EXPECT_EQ(options->ads.ToText(), "fill=0.9,fail=0.05,load=0.5s,rewarded=5s,interstitial=2s,banner=12s");

    struct Case
    {
        std::vector<std::string> args;
        const char* error;
    };
    const std::string prefix = "--ads takes NAME=VALUE pairs like fill=0.9,fail=0.05,load=0.5s,rewarded=5s: ";
    // Only a comma parts the pairs. In 'fill=0.5;fail=0' everything after the first equals sign is
    // thus one value, '0.5;fail=0', and the message quotes it whole.
    const Case cases[] = {
        {{"--ads"}, "--ads needs a value"},
        {{"--ads", "fill=2"}, "fill takes a chance from 0 to 1, not '2'"},
        {{"--ads", "fill=0.5;fail=0"}, "fill takes a chance from 0 to 1, not '0.5;fail=0'"},
        {{"--ads", "colour=red"}, "unknown setting 'colour' (fill, fail, load, rewarded, interstitial, banner)"},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(ParseOptions(c.args, error));
        // A list of one argument is the row with no value, whose message stands alone. The other
        // rows have two arguments and their message follows the common prefix.
        EXPECT_EQ(error, c.args.size() == 1 ? std::string(c.error) : prefix + c.error);
    }
}

TEST(AppOptions, RemoteConfigTakesAFileAndAWebAddressOnly)
{
    std::string error;
    auto options = ParseOptions(
        {"--remote-config", "values.json", "--remote-config-url", "http://127.0.0.1:8080/remote.json"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->remoteConfigFile, "values.json");
    EXPECT_EQ(options->remoteConfigUrl, "http://127.0.0.1:8080/remote.json");
    options = ParseOptions({}, error);
    ASSERT_TRUE(options);
    // Both settings are plain strings, and the empty text means not given.
    EXPECT_EQ(options->remoteConfigFile, "");
    EXPECT_EQ(options->remoteConfigUrl, "");

    struct Case
    {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--remote-config"}, "--remote-config needs a value"},
        {{"--remote-config", ""}, "--remote-config needs a non-empty value"},
        {{"--remote-config-url", "file:///etc/passwd"},
         "--remote-config-url takes an http or https address, not 'file:///etc/passwd'"},
        {{"--remote-config-url", "http://"},
         "--remote-config-url takes an http or https address, not 'http://'"},
    };
    for (const Case& c : cases)
    {
        EXPECT_FALSE(ParseOptions(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

TEST(AppOptions, TheNetworkIsThereAndLoopbackPagesUntrustedUnlessTold)
{
    std::string error;
    auto options = ParseOptions({}, error);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->offline);
    EXPECT_FALSE(options->webviewTrustLoopbackHttp);
    // Neither switch takes a value. If `--offline` consumed the next argument, the second switch
    // would stay false and the check below would fail.
    options = ParseOptions({"--offline", "--webview-trust-loopback-http"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->offline);
    EXPECT_TRUE(options->webviewTrustLoopbackHttp);
}
