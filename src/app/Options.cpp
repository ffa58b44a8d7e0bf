/*
 * Turns the command-line words into one Options value in a single pass from left to right. A word
 * that takes a value also consumes the word after it, and number and name helpers check that value
 * before it is stored. The first bad word ends the parse with one line in `error` and no Options,
 * so a caller never sees a half-filled result. Rules that tie two options together are checked
 * after the pass, which lets the options come in any order. The help text is written by hand
 * beside the parser, so an option added to one has to be added to the other.
 */
#include "Options.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/services/DesktopPublisherBridge.h"
#include "platform/services/UrlOpener.h"

namespace MirovaApp
{
namespace
{
// Succeeds only when the whole text is the number: "12x" stops at the x, so `end` falls short of
// the text's end and it fails. Empty text, a leading space, a leading '+' and a value too large
// for T fail as well. The range check is left to the caller, since "-5" is a good number for a
// signed T.
template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

// The match is exact and case-sensitive, so "Smart" answers none.
std::optional<AutoplayStrategy> ParseStrategy(const std::string& name)
{
    if (name == "smart")
        return AutoplayStrategy::Smart;
    if (name == "random")
        return AutoplayStrategy::Random;
    if (name == "idle")
        return AutoplayStrategy::Idle;
    return std::nullopt;
}

const char* StrategyName(AutoplayStrategy strategy)
{
    switch (strategy)
    {
        case AutoplayStrategy::Smart:
            return "smart";
        case AutoplayStrategy::Random:
            return "random";
        case AutoplayStrategy::Idle:
            return "idle";
    }
    // Reached only by a value outside the enumerators; without it such a value would run off the
    // end of the function.
    return "smart";
}

std::optional<AutoplayClaim> ParseClaim(const std::string& name)
{
    if (name == "plain")
        return AutoplayClaim::Plain;
    if (name == "ad")
        return AutoplayClaim::Ad;
    return std::nullopt;
}

// Anything but Ad reads as "plain", so a third claim would need its own case here as well as in
// ParseClaim.
const char* ClaimName(AutoplayClaim claim)
{
    return claim == AutoplayClaim::Ad ? "ad" : "plain";
}

// The adjacent literals join into one static string, so the pointer stays good for the whole run.
// The defaults quoted in it, such as the --ads timings, are plain text that does not follow a
// change of the real ones.
const char* UsageText()
{
    return "usage: mirova [--headless] [--frames N] [--script FILE|-] [--data-dir DIR] [--resources DIR] "
           "[--seed N]\n"
           "              [--autoplay N [--strategy smart|random|idle] [--claim plain|ad] [--skip-fails]]\n"
           "              [--lang NAME] [--ab NAME=VALUE]... [--ads SETTINGS] [--remote-config FILE]\n"
           "              [--remote-config-url URL] [--offline] [--verbose]\n"
           "              [--screenshot-dir DIR [--screenshot-every SECONDS]] [--quit-after SECONDS]\n"
           "              [--version] [--help]\n"
           "  (no --headless)  open the window; without a display, run headless instead\n"
           "  --headless       run without a window, on a fake clock of 45 frames per second\n"
           "  --frames N       stop after N frames\n"
           "  --script FILE    run console commands from FILE ('-': stdin), one answer each; headless\n"
           "                   the run ends with them, in the window each frame is shown, `screenshot\n"
           "                   [NAME]` saves one, and the window stays open after the last command\n"
           "  --data-dir DIR   saves, caches and logs (default: $XDG_DATA_HOME/mirova)\n"
           "  --resources DIR  the runtime resource tree (default: ../Resources beside the program)\n"
           "  --seed N         seed of the game's random source (0 to 18446744073709551615)\n"
           "  --autoplay N     a bot plays N levels from the start screen and prints one JSON line per\n"
           "                   level and a summary (a fresh data folder unless --data-dir); in the window\n"
           "                   it plays at the game's frame rate\n"
           "  --strategy NAME  the bot's taps: smart (the correct piece, the default), random, idle\n"
           "  --claim HOW      the bot's success-dialog claim: plain (the default) or ad (the multiplier)\n"
           "  --skip-fails     the bot skips a lost level by the fail dialog's ad instead of retrying\n"
           "  --lang NAME      the device language: a language name (Japanese) or a locale (ja_JP.UTF-8);\n"
           "                   default: the LC_ALL / LC_MESSAGES / LANG locale\n"
           "  --ab NAME=VALUE  the A/B parameter NAME answers VALUE (div_speeder=1 ...; repeatable; over\n"
           "                   ab.json in the data folder; unset ones answer their default)\n"
           "  --ads SETTINGS   the ad network stand-in, NAME=VALUE pairs split by commas: fill and fail\n"
           "                   (chances 0..1 that a load brings an ad and that a shown one fails), load,\n"
           "                   rewarded, interstitial and banner (seconds: to load, to show, between banner\n"
           "                   refreshes); default "
           "fill=1,fail=0,load=0.5s,rewarded=5s,interstitial=2s,banner=30s\n"
           "  --remote-config FILE  remote-config values from FILE (a JSON object of keys to texts)\n"
           "  --remote-config-url URL  remote-config values from an http/https address (over the build\n"
           "                   setting RemoteConfigUrl; --remote-config wins over both)\n"
           "  --offline        the device has no network connection (the in-app web view opens nothing)\n"
           "  --webview-trust-loopback-http  tests only: pages on http://127.0.0.1 get the web view's\n"
           "                   identity answer, which otherwise goes to https pages of trusted hosts only\n"
           "  --verbose        copy every log line to stderr\n"
           "  --screenshot-dir DIR      window: PNG screenshots (shot-0001.png, ...) go to DIR; F12 takes "
           "one\n"
           "  --screenshot-every SECONDS  window: one screenshot every SECONDS of real time\n"
           "  --quit-after SECONDS      window: close after SECONDS of real time\n";
}

// `args` must not hold the program's name: the scan starts at index 0 and refuses a word it does
// not know. --help and --version only set their flags, so a bad word after them still fails the
// parse. `error` is written only on failure.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error)
{
    Options options;
    // Needed because Smart is also the default: from options.strategy alone, "--strategy smart"
    // could not be told from no --strategy at all.
    bool strategyGiven = false;
    bool botOptionGiven = false;  // --claim or --skip-fails
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        // Bound before `value` moves `i`, so `arg` still names the option in the messages built
        // after its value was taken.
        const std::string& arg = args[i];
        // Takes the next word and moves `i` onto it, so the loop's own ++i then steps past it: for
        // "--seed 7" at i = 0 it answers args[1] and leaves i = 1, and the scan goes on at 2. The
        // word is taken whatever it looks like, which is how "-" reaches --script. On null,
        // `error` is already set and the caller just returns.
        auto value = [&](const char* name) -> const std::string*
        {
            if (i + 1 >= args.size())
            {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--version")
            options.showVersion = true;
        else if (arg == "--help" || arg == "-h")
            options.showHelp = true;
        else if (arg == "--headless")
            options.headless = true;
        else if (arg == "--verbose")
            options.verbose = true;
        else if (arg == "--offline")
            options.offline = true;
        else if (arg == "--webview-trust-loopback-http")
            options.webviewTrustLoopbackHttp = true;
        else if (arg == "--frames")
        {
            const std::string* v = value("--frames");
            long frames = 0;
            if (!v)
                return std::nullopt;
            // Zero is accepted and differs from no --frames, as the field is an optional: the
            // window's plain loop then runs no frame, while an unset count runs until the window
            // closes.
            if (!ParseNumber(*v, frames) || frames < 0)
            {
                error = "--frames takes a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
            options.frames = frames;
        }
        else if (arg == "--data-dir" || arg == "--resources" || arg == "--script" ||
                 arg == "--remote-config" || arg == "--remote-config-url")
        {
            // These five share the empty check and the assignment below, whose chain of conditions
            // picks the target field. Its last arm stands for --resources, so an option added to
            // this branch needs an arm of its own, or its value lands in resourcesDir.
            const std::string* v = value(arg.c_str());
            if (!v)
                return std::nullopt;
            // An empty folder name would quietly mean the default one.
            if (v->empty())
            {
                error = arg + " needs a non-empty value";
                return std::nullopt;
            }
            if (arg == "--remote-config-url" && !Services::UrlOpener::IsWebAddress(*v))
            {
                // At most the first 200 characters are quoted, so a very long address cannot flood
                // the error line.
                error = "--remote-config-url takes an http or https address, not '" + v->substr(0, 200) + "'";
                return std::nullopt;
            }
            (arg == "--data-dir"            ? options.dataDir
             : arg == "--script"            ? options.script
             : arg == "--remote-config"     ? options.remoteConfigFile
             : arg == "--remote-config-url" ? options.remoteConfigUrl
                                            : options.resourcesDir) = *v;
        }
        else if (arg == "--autoplay")
        {
            const std::string* v = value("--autoplay");
            int levels = 0;
            if (!v)
                return std::nullopt;
            // Parsing comes first, as `levels` holds the given number only after it succeeds. Zero
            // is refused here, so a set options.autoplay means at least one level.
            if (!ParseNumber(*v, levels) || levels < 1)
            {
                error = "--autoplay takes a number of levels from 1 up, not '" + *v + "'";
                return std::nullopt;
            }
            options.autoplay = levels;
        }
        else if (arg == "--strategy")
        {
            const std::string* v = value("--strategy");
            if (!v)
                return std::nullopt;
            const auto strategy = ParseStrategy(*v);
            if (!strategy)
            {
                error = "--strategy takes smart, random or idle, not '" + *v + "'";
                return std::nullopt;
            }
            options.strategy = *strategy;
            strategyGiven = true;
        }
        else if (arg == "--claim")
        {
            const std::string* v = value("--claim");
            if (!v)
                return std::nullopt;
            const auto claim = ParseClaim(*v);
            if (!claim)
            {
                error = "--claim takes plain or ad, not '" + *v + "'";
                return std::nullopt;
            }
            options.claim = *claim;
            botOptionGiven = true;
        }
        else if (arg == "--skip-fails")
        {
            options.skipFails = true;
            // Shares its flag with --claim, since both have the same need for --autoplay and one
            // message covers them.
            botOptionGiven = true;
        }
        else if (arg == "--ab")
        {
            const std::string* v = value("--ab");
            if (!v)
                return std::nullopt;
            std::pair<std::string, std::string> param;
            if (!Services::DesktopPublisherBridge::ParseAbFlag(*v, param))
            {
                error = "--ab takes NAME=VALUE, not '" + *v + "'";
                return std::nullopt;
            }
            // Appended rather than overwritten: repeated names stay in the list in the order
            // given.
            options.abParams.push_back(std::move(param));
        }
        else if (arg == "--ads")
        {
            const std::string* v = value("--ads");
            if (!v)
                return std::nullopt;
            std::string why;
            // Parse writes straight into options.ads. A failure partway does no harm, because the
            // whole Options is dropped on return; `why` carries the detail for the end of the
            // message.
            if (!Services::AdNetworkSettings::Parse(*v, options.ads, why))
            {
                error = "--ads takes NAME=VALUE pairs like fill=0.9,fail=0.05,load=0.5s,rewarded=5s: " + why;
                return std::nullopt;
            }
        }
        else if (arg == "--lang")
        {
            const std::string* v = value("--lang");
            if (!v)
                return std::nullopt;
            // The optional is stored before it is checked. An unknown name returns at once, so an
            // empty language in the result means that --lang was not given.
            options.language = Framework::ParseLanguageOrLocale(*v);
            if (!options.language)
            {
                error =
                    "--lang takes a language name (English, Japanese, ...) or a locale (ja_JP.UTF-8), not '" +
                    *v + "'";
                return std::nullopt;
            }
        }
        else if (arg == "--screenshot-dir")
        {
            const std::string* v = value("--screenshot-dir");
            if (!v)
                return std::nullopt;
            // An empty folder has to be refused because an empty screenshotDir stands for "not
            // given", both in the check after the loop and where the window picks its default
            // folder.
            if (v->empty())
            {
                error = "--screenshot-dir needs a non-empty value";
                return std::nullopt;
            }
            options.screenshotDir = *v;
        }
        else if (arg == "--screenshot-every" || arg == "--quit-after")
        {
            const std::string* v = value(arg.c_str());
            if (!v)
                return std::nullopt;
            double seconds = 0;
            // Written as !(seconds > 0) so that "nan", which parses as a number, is refused too;
            // `seconds <= 0` would let it through. The upper bound also turns away "inf". Zero is
            // refused because in both fields it means off.
            if (!ParseNumber(*v, seconds) || !(seconds > 0) || seconds > 1e6)
            {
                error = arg + " takes a number of seconds above 0, not '" + *v + "'";
                return std::nullopt;
            }
            (arg == "--quit-after" ? options.quitAfter : options.screenshotEvery) = seconds;
        }
        else if (arg == "--seed")
        {
            const std::string* v = value("--seed");
            if (!v)
                return std::nullopt;
            // The target is unsigned 64-bit, so "-1" is refused rather than wrapped, and
            // 18446744073709551616, one above the largest, fails as out of range.
            if (!ParseNumber(*v, options.seed))
            {
                error = "--seed takes a whole number from 0 to " +
                        std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not '" + *v + "'";
                return std::nullopt;
            }
            // Zero is a valid seed, so the value cannot show whether one was given; the window
            // seeds the world's random source only when this is set.
            options.seedGiven = true;
        }
        else
        {
            // Also catches plain words without dashes, as the program takes no positional
            // arguments.
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // Tested after the loop, so "--strategy idle --autoplay 3" passes just as the reverse order
    // does.
    if (strategyGiven && !options.autoplay)
    {
        error = "--strategy goes with --autoplay";
        return std::nullopt;
    }
    if (botOptionGiven && !options.autoplay)
    {
        error = "--claim and --skip-fails go with --autoplay";
        return std::nullopt;
    }
    // A value above zero proves the option was given, since the default is 0 and the parser lets
    // no zero through.
    if (options.screenshotEvery > 0 && options.screenshotDir.empty())
    {
        error = "--screenshot-every goes with --screenshot-dir";
        return std::nullopt;
    }
    // screenshotEvery needs no test here: the check above has already made sure that it comes with
    // a folder.
    if (options.headless && (!options.screenshotDir.empty() || options.quitAfter > 0))
    {
        error = "--screenshot-dir, --screenshot-every and --quit-after are for the window, not --headless";
        return std::nullopt;
    }
    // Each one drives the run by itself; the window would take the autoplay branch and leave the
    // script unread.
    if (options.autoplay && !options.script.empty())
    {
        error = "--autoplay and --script cannot run together";
        return std::nullopt;
    }
    return options;
}

}  // namespace MirovaApp
