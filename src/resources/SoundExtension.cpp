/*
 * Turns ids into asset paths and hands them to the framework's sound component, which does the
 * loading and playing. A sound table id goes through two lookups, first the row and then its asset
 * entry, while an asset id needs just the second; a failed lookup logs a warning and ends the call
 * without a serial id. Music is tracked by one shared serial id, written when a track starts and
 * cleared when it is stopped, so starting and stopping must both go through here. The group
 * functions change the live sound group first and then store the result in the settings.
 */
#include "resources/SoundExtension.h"

#include <fmt/format.h>

#include "data/rows/DRSound.h"
#include "platform/engine/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/EntityLogic.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundGroup.h"
#include "resources/AssetTable.h"
#include "shell/Constant.h"
#include "shell/GameEntry.h"

namespace Mirova::SoundExtension
{

std::optional<int> s_MusicSerialId;

namespace
{
constexpr int kMusicPriority = 64;
constexpr float kMusicFadeInSeconds = 1;
constexpr const char* kAssetSoundGroup = "Sound";

const DRSound* FindSoundRow(int soundId, const char* caller)
{
    // The GameEntry pointer is preferred, with a framework lookup when it is null. A missing
    // service or table is passed on as null, so it ends in the same warning as a missing row.
    Framework::DataTableComponent* tables =
        GameEntry::DataTable ? GameEntry::DataTable
                             : Framework::FrameworkComponent::Get<Framework::DataTableComponent>();
    const Framework::DataTable<DRSound>* table = tables ? tables->GetDataTable<DRSound>() : nullptr;
    const DRSound* row = table ? table->GetDataRow(soundId) : nullptr;
    if (!row)
        Engine::Log::Warning(
            fmt::format("SoundExtension.{0}: no Sound row {1}; nothing is played.", caller, soundId));
    return row;
}

// The project path of the asset, or none (logged).
std::optional<std::string> FindAssetPath(int assetId, const char* caller)
{
    const auto info = AssetTable::Instance().AssetInfoByAssetID(assetId);
    if (!info)
    {
        Engine::Log::Warning(fmt::format(
            "SoundExtension.{0}: the asset table has no entry {1}; nothing is played.", caller, assetId));
        return std::nullopt;
    }
    return info->ProjectPath();
}

// Null stands for both an empty and an unknown name. The two differ just in the logged text, so
// callers need a single null check.
Framework::SoundGroup* FindGroup(const Framework::SoundComponent& sound, const std::string& soundGroupName)
{
    if (soundGroupName.empty())
    {
        Engine::Log::Warning("Sound group is invalid.");
        return nullptr;
    }
    Framework::SoundGroup* group = sound.GetSoundGroup(soundGroupName);
    if (!group)
        Engine::Log::Warning("Sound group '" + soundGroupName + "' is invalid.");
    return group;
}

Framework::SettingComponent* Settings()
{
    Framework::SettingComponent* setting =
        GameEntry::Setting ? GameEntry::Setting
                           : Framework::FrameworkComponent::Get<Framework::SettingComponent>();
    // Null affects storage alone: Mute and SetVolume have already changed the group by the time
    // they ask, so the choice still applies to the running game.
    if (!setting)
        Engine::Log::Warning("SoundExtension: no settings service; the sound choice is not kept.");
    return setting;
}
}  // namespace

std::optional<int> PlayMusic(Framework::SoundComponent& sound, int musicId,
                             const Framework::UserData& userData)
{
    // Has to run before the new id is stored. After PlaySound it would stop the track just
    // started, and the old track's id would be lost.
    StopMusic(sound);
    const DRSound* row = FindSoundRow(musicId, "PlayMusic");
    if (!row)
        return std::nullopt;
    const std::optional<std::string> path = FindAssetPath(row->AssetId, "PlayMusic");
    if (!path)
        return std::nullopt;
    Framework::PlaySoundParams params;
    params.Priority = kMusicPriority;
    params.Loop = row->Loop;
    params.VolumeInSoundGroup = row->Volume;
    params.FadeInSeconds = kMusicFadeInSeconds;
    params.SpatialBlend = row->SpatialBlend;
    // Kept exactly as returned, so if the result holds no id, a later StopMusic has nothing to
    // stop.
    s_MusicSerialId = sound.PlaySound(*path, row->SoundGroup, MusicLoadPriority, params, nullptr, userData);
    return s_MusicSerialId;
}

void StopMusic(Framework::SoundComponent& sound)
{
    if (!s_MusicSerialId)
        return;
    sound.StopSound(*s_MusicSerialId, FadeVolumeDuration);
    // Forgetting the id makes a second call do nothing, which lets PlayMusic call this whether or
    // not music is on.
    s_MusicSerialId.reset();
}

// With one int the id names a sound row; adding the bool makes it an asset id. PlaySound(sound, 7)
// reads row 7, PlaySound(sound, 7, true) plays asset 7.
std::optional<int> PlaySound(Framework::SoundComponent& sound, int soundId)
{
    const DRSound* row = FindSoundRow(soundId, "PlaySound");
    if (!row)
        return std::nullopt;
    const std::optional<std::string> path = FindAssetPath(row->AssetId, "PlaySound");
    if (!path)
        return std::nullopt;
    Framework::PlaySoundParams params;
    params.Priority = row->Priority;
    params.Loop = row->Loop;
    params.VolumeInSoundGroup = row->Volume;
    params.SpatialBlend = row->SpatialBlend;
    params.Time = row->Time;
    params.MaxDistance = row->MaxDistance;
    params.DopplerLevel = row->DopplerLevel;
    params.Pitch = row->Pitch;
    return sound.PlaySound(*path, row->SoundGroup, SoundLoadPriority, params);
}

std::optional<int> PlaySound(Framework::SoundComponent& sound, int assetId, bool loop)
{
    return PlaySound(sound, assetId, 1.0f, loop, nullptr, {});
}

std::optional<int> PlaySound(Framework::SoundComponent& sound, int assetId, float soundVolume, bool loop,
                             Framework::EntityLogic* bindingEntity, const Framework::UserData& userData)
{
    const std::optional<std::string> path = FindAssetPath(assetId, "PlaySound");
    if (!path)
        return std::nullopt;
    Framework::PlaySoundParams params;
    // No row supplies values here, so priority and spatial blend are 0, while time, distance,
    // Doppler and pitch keep the PlaySoundParams defaults.
    params.Priority = 0;
    params.Loop = loop;
    params.VolumeInSoundGroup = soundVolume;
    params.SpatialBlend = 0;
    return sound.PlaySound(*path, kAssetSoundGroup, SoundLoadPriority, params, bindingEntity, userData);
}

bool IsMuted(const Framework::SoundComponent& sound, const std::string& soundGroupName)
{
    const Framework::SoundGroup* group = FindGroup(sound, soundGroupName);
    return group ? group->GetMute() : true;
}

void Mute(Framework::SoundComponent& sound, const std::string& soundGroupName, bool mute)
{
    Framework::SoundGroup* group = FindGroup(sound, soundGroupName);
    if (!group)
        return;
    group->SetMute(mute);
    if (Framework::SettingComponent* setting = Settings())
    {
        // The group name is part of the key, so groups are stored separately: "Sound" gives
        // "Setting.SoundMuted".
        setting->SetBool(Constant::Setting::Format(Constant::Setting::SoundGroupMuted, soundGroupName), mute);
        setting->Save();
    }
}

float GetVolume(const Framework::SoundComponent& sound, const std::string& soundGroupName)
{
    const Framework::SoundGroup* group = FindGroup(sound, soundGroupName);
    // A missing group gives the same 0 as a group turned fully down; the log alone tells them
    // apart.
    return group ? group->GetVolume() : 0.0f;
}

void SetVolume(Framework::SoundComponent& sound, const std::string& soundGroupName, float volume)
{
    Framework::SoundGroup* group = FindGroup(sound, soundGroupName);
    if (!group)
        return;
    group->SetVolume(volume);
    if (Framework::SettingComponent* setting = Settings())
    {
        // Read back from the group instead of using the argument: asked for 1.5, the group keeps
        // 1, and 1 is stored.
        setting->SetFloat(Constant::Setting::Format(Constant::Setting::SoundGroupVolume, soundGroupName),
                          group->GetVolume());
        setting->Save();
    }
}

}  // namespace Mirova::SoundExtension
