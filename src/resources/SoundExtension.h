// SoundExtension: how the game plays music and sounds through the framework's sound service
// and keeps the sound-group settings. Music and sounds by id are rows of the sound table whose
// asset is resolved through the asset table; sounds by asset id play in the "Sound" group.
// Muting a group or setting its volume also writes the choice to the settings store
// ("Setting.{0}Muted", "Setting.{0}Volume" with the group name) and saves it, so the next
// launch starts the same way. Depends on the framework's sound, table and settings services.
#pragma once

#include <optional>
#include <string>

#include "platform/framework/ResourceTypes.h"

namespace Framework
{
class EntityLogic;
class SoundComponent;
}  // namespace Framework

namespace Mirova::SoundExtension
{

// Fade-out of the music that StopMusic ends, seconds.
inline constexpr float FadeVolumeDuration = 1;
// Asset load priorities of music and sounds.
inline constexpr int MusicLoadPriority = 20;
inline constexpr int SoundLoadPriority = 30;

// The serial id of the music playing (or loading), or none.
extern std::optional<int> s_MusicSerialId;

// Stops the current music, then plays row `musicId` (priority 64, fading in over 1 s) and keeps
// its serial id. None (logged) when the row or its asset is missing; the old music is stopped
// all the same.
std::optional<int> PlayMusic(Framework::SoundComponent& sound, int musicId,
                             const Framework::UserData& userData = {});
// Fades the current music out over FadeVolumeDuration and forgets it.
void StopMusic(Framework::SoundComponent& sound);

// Row `soundId` with the row's group and parameters. None (logged) when the row or its asset is
// missing.
std::optional<int> PlaySound(Framework::SoundComponent& sound, int soundId);
// The asset directly, in group "Sound" at volume 1. None (logged) for an asset id without an entry.
std::optional<int> PlaySound(Framework::SoundComponent& sound, int assetId, bool loop);
// As above at `soundVolume`; a sound bound to an entity stops when the entity goes.
std::optional<int> PlaySound(Framework::SoundComponent& sound, int assetId, float soundVolume, bool loop,
                             Framework::EntityLogic* bindingEntity, const Framework::UserData& userData = {});

// An empty or unknown group is logged and answers true (nothing of it can be heard).
bool IsMuted(const Framework::SoundComponent& sound, const std::string& soundGroupName);
// An empty or unknown group is logged and nothing is written.
void Mute(Framework::SoundComponent& sound, const std::string& soundGroupName, bool mute);
// An empty or unknown group is logged and answers 0.
float GetVolume(const Framework::SoundComponent& sound, const std::string& soundGroupName);
// The group clamps the volume to 0..1; the value written is the one the group keeps. An empty
// or unknown group is logged and nothing is written.
void SetVolume(Framework::SoundComponent& sound, const std::string& soundGroupName, float volume);

}  // namespace Mirova::SoundExtension
