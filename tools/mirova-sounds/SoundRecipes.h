// What each sound of the game sounds like, chosen by its asset name: "music_<theme>" a looping
// tune in the theme's key, scale and tempo; "amb_<theme>" a looping texture of the theme's place
// (waves, wind, a crowd); anything else a short effect picked by the words in its name (shutter,
// fanfare, hit, shout, cheer, tap, sparkle, ...). Same name, same samples.
#pragma once

#include <string>
#include <string_view>

#include "Synth.h"

namespace MirovaSounds
{

struct Rendered
{
    Track track;
    // A one-line account of the recipe used ("music beach: A major pentatonic, 112 bpm, 4/4").
    std::string recipe;
    // False when no recipe knew the name and a plain fallback was used.
    bool known = true;
};

Rendered Render(std::string_view name);

}  // namespace MirovaSounds
