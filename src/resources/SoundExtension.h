// SoundExtension: the game's sound-group settings over the framework's sound service. Muting a
// group or setting its volume also writes the choice to the settings store
// ("Setting.{0}Muted", "Setting.{0}Volume" with the group name) and saves it, so the next
// launch starts the same way. Depends on the framework's sound and settings services.
#pragma once

#include <string>

namespace Framework
{
class SoundComponent;
}

namespace Mirova::SoundExtension
{

// An unknown group is logged and answers true (nothing of it can be heard).
bool IsMuted(const Framework::SoundComponent& sound, const std::string& soundGroupName);
// An unknown group is logged and nothing is written.
void Mute(Framework::SoundComponent& sound, const std::string& soundGroupName, bool mute);
// The group clamps the volume to 0..1; the value written is the one the group keeps.
void SetVolume(Framework::SoundComponent& sound, const std::string& soundGroupName, float volume);

}  // namespace Mirova::SoundExtension
