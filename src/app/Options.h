// Command line of the mirova program (desktop and headless share it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/Language.h"
#include "platform/services/DesktopAdNetwork.h"

namespace MirovaApp
{

// How the autoplay bot taps at a station: the correct piece, any offered piece, or nothing.
enum class AutoplayStrategy
{
    Smart,
    Random,
    Idle,
};

// "smart", "random", "idle"; none for another word.
std::optional<AutoplayStrategy> ParseStrategy(const std::string& name);
const char* StrategyName(AutoplayStrategy strategy);

// How the bot takes the success dialog's reward: its plain claim, or its ad claim (the multiplier
// under the pointer; a plain claim after an ad that did not reward).
enum class AutoplayClaim
{
    Plain,
    Ad,
};

// "plain", "ad"; none for another word.
std::optional<AutoplayClaim> ParseClaim(const std::string& name);
const char* ClaimName(AutoplayClaim claim);

struct Options
{
    bool showVersion = false;
    bool showHelp = false;
    bool headless = false;
    bool verbose = false;
    std::optional<long> frames;   // stop after this many frames (window or headless)
    std::string script;           // headless: console commands from this file ("-": stdin)
    std::optional<int> autoplay;  // the bot plays this many levels (in the window when there is one)
    AutoplayStrategy strategy = AutoplayStrategy::Smart;
    AutoplayClaim claim = AutoplayClaim::Plain;
    bool skipFails = false;  // the bot skips a lost level by the fail dialog's ad instead of retrying
    std::string dataDir;
    std::string resourcesDir;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    // The device language the game sees (--lang); none: the process locale.
    std::optional<Framework::Language> language;
    // Window: PNG shots into this folder (F12, and every screenshotEvery seconds when above 0).
    std::string screenshotDir;
    double screenshotEvery = 0;
    // Window: close after this many seconds of real time (0: when the player closes it).
    double quitAfter = 0;
    // A/B parameters the publisher SDK stand-in answers (--ab name=value), in order; a later
    // name wins.
    std::vector<std::pair<std::string, std::string>> abParams;
    // The ad network stand-in's fill, failure and timings (--ads); its draws are seeded by --seed.
    Services::AdNetworkSettings ads;
    // Where the remote-config values come from: a file, else an address (else the build setting).
    std::string remoteConfigFile;
    std::string remoteConfigUrl;
    // The device has no network connection (the web view answers with its toast).
    bool offline = false;
    // Tests only: the web view also trusts plain http pages on 127.0.0.1 with the identity answer.
    bool webviewTrustLoopbackHttp = false;
};

// Parses argv; on a bad command line answers nothing and fills `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace MirovaApp
