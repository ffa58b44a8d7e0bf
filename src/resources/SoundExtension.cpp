#include "resources/SoundExtension.h"

#include "platform/engine/Log.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundGroup.h"
#include "shell/Constant.h"
#include "shell/GameEntry.h"

namespace Mirova::SoundExtension
{
namespace
{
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
    if (!setting)
        Engine::Log::Warning("SoundExtension: no settings service; the sound choice is not kept.");
    return setting;
}
}  // namespace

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
        setting->SetBool(Constant::Setting::Format(Constant::Setting::SoundGroupMuted, soundGroupName), mute);
        setting->Save();
    }
}

void SetVolume(Framework::SoundComponent& sound, const std::string& soundGroupName, float volume)
{
    Framework::SoundGroup* group = FindGroup(sound, soundGroupName);
    if (!group)
        return;
    group->SetVolume(volume);
    if (Framework::SettingComponent* setting = Settings())
    {
        setting->SetFloat(Constant::Setting::Format(Constant::Setting::SoundGroupVolume, soundGroupName),
                          group->GetVolume());
        setting->Save();
    }
}

}  // namespace Mirova::SoundExtension
