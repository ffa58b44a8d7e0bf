// Command line of the mirova program (desktop and headless share it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/Language.h"

namespace MirovaApp
{

struct Options
{
    bool showVersion = false;
    bool showHelp = false;
    bool headless = false;
    bool verbose = false;
    std::optional<long> frames;  // headless: stop after this many frames
    std::string script;          // headless: console commands from this file ("-": stdin)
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
