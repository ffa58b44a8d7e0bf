/*
 * Settles the player's settings at start-up and then leaves for the preload on the next update.
 * Order matters in OnEnter where one step reads another's result: the build info is read before
 * its settings are applied, and the language is settled before the resource variant is worked out
 * from it. Missing services are logged or skipped and the remaining steps still run. Packed
 * resources are the case that holds the game here, since m_InitResourcesComplete is then not set.
 */
#include "shell/ProcedureLaunch.h"

#include <algorithm>
#include <string>

#include "gameplay/InputManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/QualitySettings.h"
#include "platform/framework/BaseComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "resources/SoundExtension.h"
#include "shell/BuiltinDataComponent.h"
#include "shell/Constant.h"
#include "shell/Enums.h"
#include "shell/GameEntry.h"
#include "shell/ProcedurePreload.h"

namespace Mirova
{

using Framework::Language;

bool ProcedureLaunch::IsSupportedLanguage(Language language)
{
    return std::find(supportLanguage.begin(), supportLanguage.end(), language) != supportLanguage.end();
}

// The returned views point at string literals, so they stay valid for the whole run.
std::string_view ProcedureLaunch::ResourceVariantOf(Language language)
{
    switch (language)
    {
        case Language::English:
            return "en-us";
        case Language::Korean:
            return "ko-kr";
        case Language::ChineseTraditional:
            return "zh-tw";
        default:
            return "zh-cn";
    }
}

void ProcedureLaunch::OnEnter(Framework::ProcedureOwner& owner)
{
    ProcedureBase::OnEnter(owner);
    // The language and the sound groups store their settings in one write.
    const Engine::SettingsStore::SaveBatch batch(GameEntry::SettingStore());
    if (GameEntry::BuiltinData)
    {
        GameEntry::BuiltinData->InitBuildInfo();
        // The endpoints and the web view's hosts; without build info they stay unset (empty).
        if (const BuildInfo* build = GameEntry::BuiltinData->BuildInfo())
            ApplyBuildSettings(*build);
    }
    // The batch above is still open here and closes when OnEnter returns, by either exit, so a
    // Save made in these calls falls inside it.
    InitLanguageSettings();
    InitCurrentVariant();
    InitQualitySettings();
    InitSoundSettings();
    if (InputManager* input = InputManager::Instance())
        input->Init();

    if (GameEntry::Base && GameEntry::Base->IsPackedResources())
    {
        // Packed bundles would be initialised here and this flag set when they are ready; this
        // build reads its resources straight from the resource folder only.
        Engine::Log::Error("ProcedureLaunch: resource mode " +
                           std::to_string(GameEntry::Base->GetResourceMode()) +
                           " asks for packed resources, which this build cannot read; set resourceMode 0 "
                           "in the start scene. The game stays in the launch.");
        return;
    }
    // Folder resources leave nothing to wait for, so the flag is set at once and the next OnUpdate
    // changes state.
    m_InitResourcesComplete = true;
}

void ProcedureLaunch::OnUpdate(Framework::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (m_InitResourcesComplete)
        ChangeState<ProcedurePreload>(owner);
}

void ProcedureLaunch::InitLanguageSettings()
{
    Framework::LocalizationComponent* localization = GameEntry::Localization;
    if (!localization)
    {
        Engine::Log::Error("ProcedureLaunch: no localization service; the language is not settled.");
        return;
    }
    Framework::BaseComponent* base = GameEntry::Base;
    if (base && !base->IsPackedResources() && !base->GetEditorLanguage().empty())
    {
        // The development-time override is the platform's language while resources come from
        // the resource folder. Set at all, it decides: neither the stored setting nor the
        // supported list is consulted, and nothing is stored.
        if (auto overridden = Framework::ParseLanguage(base->GetEditorLanguage()))
            localization->SetLanguage(*overridden);
        else
            Engine::Log::Warning("ProcedureLaunch: the language override '" + base->GetEditorLanguage() +
                                 "' names no language; the platform's language " +
                                 std::string(Framework::LanguageName(localization->GetLanguage())) +
                                 " is kept.");
        return;
    }

    // The platform's language is the starting value and a stored name replaces it only if it
    // parses. A name that does not parse is left in the settings, unless the fallback below
    // overwrites it.
    Language language = localization->GetLanguage();
    Framework::SettingComponent* setting = GameEntry::Setting;
    const std::string key(Constant::Setting::Language);
    if (setting && setting->HasSetting(key))
    {
        const std::string stored = setting->GetString(key);
        if (auto parsed = Framework::ParseLanguage(stored))
            language = *parsed;
        else
            Engine::Log::Warning(
                "ProcedureLaunch: setting " + key + " holds " +
                (stored.empty() ? std::string("no language name") : "'" + stored + "', no language name") +
                "; the device language is used.");
    }
    // ChineseTraditional is not in supportLanguage, so a device set to it gets English here, and
    // English is stored if there is a setting service. The next start reads that back, finds it
    // supported and writes nothing. A supported device language is not stored, so without a
    // setting it is taken from the platform afresh at each start.
    if (!IsSupportedLanguage(language))
    {
        language = Language::English;
        if (setting)
        {
            setting->SetString(key, Framework::LanguageName(language));
            setting->Save();
        }
    }
    localization->SetLanguage(language);
}

void ProcedureLaunch::InitCurrentVariant()
{
    // The language is read back from the localization service, so this has to follow
    // InitLanguageSettings. The variant is only logged; nothing is selected by it here.
    if (!GameEntry::Base || !GameEntry::Base->IsPackedResources() || !GameEntry::Localization)
        return;
    Engine::Log::Info("ProcedureLaunch: resource variant " +
                      std::string(ResourceVariantOf(GameEntry::Localization->GetLanguage())) + ".");
}

void ProcedureLaunch::InitQualitySettings()
{
    // The default serves both when there is no setting service and when no level is stored, so a
    // first start asks for Fantastic.
    const int fantastic = static_cast<int>(QualityLevelType::Fantastic);
    const int level = GameEntry::Setting
                          ? GameEntry::Setting->GetInt(Constant::Setting::QualityLevel, fantastic)
                          : fantastic;
    Engine::QualitySettings::SetQualityLevel(level, true);
}

void ProcedureLaunch::InitSoundSettings()
{
    Framework::SoundComponent* sound = GameEntry::Sound;
    if (!sound)
    {
        Engine::Log::Error("ProcedureLaunch: no sound service; the sound groups keep their scene settings.");
        return;
    }
    // A missing setting service or an unset key counts as not muted.
    auto muted = [](std::string_view key)
    { return GameEntry::Setting && GameEntry::Setting->GetBool(key, false); };
    // The interface sounds follow the sound setting; they have none of their own here.
    const std::pair<const char*, bool> groups[] = {
        {"Music", muted(Constant::Setting::MusicMuted)},
        {"Sound", muted(Constant::Setting::SoundMuted)},
        {"UISound", muted(Constant::Setting::SoundMuted)},
    };
    for (const auto& [group, mute] : groups)
    {
        // The volume goes to 1 for muted groups too, so the mute flag is what differs between
        // them. With SoundMuted true and MusicMuted false, Sound and UISound are muted and Music
        // is not, all three at volume 1.
        SoundExtension::Mute(*sound, group, mute);
        SoundExtension::SetVolume(*sound, group, 1.0f);
    }
}

}  // namespace Mirova
