// The game in the desktop window (platform/backends/sdl): the wall-clock frame loop, or the
// autoplay bot playing where one can watch it. Part of the mirova program only (it links SDL);
// mirova_app and the tests stay without it.
#pragma once

#include <optional>
#include <string>

#include "app/Options.h"

namespace MirovaApp
{

// Opens the window and runs the game until it is closed (or --frames / --quit-after end it);
// with options.autoplay the bot plays its levels there, on its fake clock, one frame per
// frame of the game's rate, and prints its lines to stdout. Answers the exit code; none when
// the window cannot open (a line on stderr says so), and the caller then runs headless.
std::optional<int> RunWindow(const Options& options);

// A start-up refusal (the data folder or the resource tree cannot be used) as a message box
// the player closes; false, showing nothing, when there is no display for one.
bool ShowStartupError(const std::string& line);

}  // namespace MirovaApp
