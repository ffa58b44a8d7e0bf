// Command line of the mirova program (desktop and headless share it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/Language.h"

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

struct Options
{
    bool showVersion = false;
    bool showHelp = false;
    bool headless = false;
    bool verbose = false;
    std::optional<long> frames;  // headless: stop after this many frames
    std::string script;          // headless: console commands from this file ("-": stdin)
    std::optional<int> autoplay;  // headless: the bot plays this many levels
    AutoplayStrategy strategy = AutoplayStrategy::Smart;
    std::string dataDir;
    std::string resourcesDir;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    // The device language the game sees (--lang); none: the process locale.
    std::optional<Framework::Language> language;
};

// Parses argv; on a bad command line answers nothing and fills `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace MirovaApp
