// The console's ear on the sound service: each group's mute flag, volume and playing sounds, and
// a sound-table row played through SoundExtension with whether it can be heard. Depends on the
// framework's sound service and SoundExtension.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Mirova::ConsoleSound
{

// `sound`           {"groups": [{"name", "muted", "volume", "playing"}]}
// `sound play ROW`  plays that row, running `stepFrame` while its clip loads (2 s of frames at
//                   most); {"serial" (null when nothing played), "group", "heard" (its voice's
//                   volume after group volume, mute and fade-in is above 0)}
bool Run(const std::vector<std::string>& args, const std::function<void()>& stepFrame, nlohmann::json& result,
         std::string& error);

}  // namespace Mirova::ConsoleSound
