/*
 * Checks what the first procedure settles before the preload begins: the language, the quality
 * level, the sound groups, the service addresses and the new-day flag. Each test puts values into
 * the stores or sets the device language, launches the real start scene, then compares the live
 * components with the settings file on disk. The order matters: stores and device are prepared
 * after SetUp and before Start, since the launch reads them then. Tests over a table of cases
 * rebuild the whole fixture for each case.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "StartSceneFixture.h"
#include "platform/engine/QualitySettings.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/SoundGroup.h"
#include "resources/SoundExtension.h"
#include "shell/BuiltinDataComponent.h"

using namespace Mirova;
using Framework::Language;
using ShellTest::StartSceneFixture;

namespace
{
using ProcedureLaunchTest = StartSceneFixture;

// The start scene with the development-time language override set.
std::function<void(nlohmann::json&)> WithEditorLanguage(const std::string& language)
{
    // Captures the name by value, because the edit runs later, inside Start, on the scene's JSON
    // before the scene is built from it. Roots without components are skipped, and a component
    // without a type compares as an empty string.
    return [language](nlohmann::json& scene)
    {
        for (auto& root : scene.at("roots"))
            if (root.contains("components"))
                for (auto& component : root["components"])
                    if (component.value("type", "") == "BaseComponent")
                        component["editorLanguage"] = language;
    };
}
}  // namespace

TEST_F(ProcedureLaunchTest, TheLanguageComesFromTheStoredSettingOrTheDeviceAndFallsBackToEnglish)
{
    struct Case
    {
        const char* name;
        Language device;
        std::optional<nlohmann::json> stored;  // "Setting.Language" before the launch
        Language expected;
        std::optional<std::string> storedAfter;  // none: still absent
        std::string editorLanguage = {};
    };
    // An unsupported choice becomes English and is written back, while a supported device language
    // is used without being stored. Stored names must match exactly: "japanese" in lower case
    // names no language, so the Swedish device decides, and as Swedish is unsupported the result
    // is English. A valid override, here German, wins over the stored Japanese and leaves the
    // stored value alone.
    const Case cases[] = {
        {"unsupported device, nothing stored", Language::Italian, std::nullopt, Language::English, "English"},
        {"device without a locale", Language::Unspecified, std::nullopt, Language::English, "English"},
        {"Korean device, nothing stored", Language::Korean, std::nullopt, Language::Korean, std::nullopt},
        {"stored Japanese on an English device", Language::English, "Japanese", Language::Japanese,
         "Japanese"},
        {"stored garbage, Korean device", Language::Korean, "Klingon", Language::Korean, "Klingon"},
        {"stored garbage, unsupported device", Language::Swedish, "japanese", Language::English, "English"},
        {"stored text of another kind", Language::Thai, 27, Language::Thai, std::nullopt},
        {"stored unsupported language", Language::Korean, "Italian", Language::English, "English"},
        {"override while resources are direct", Language::Italian, "Japanese", Language::German, "Japanese",
         "German"},
        // An override set but naming no language still decides: the platform's language stays.
        {"unparsable override, stored Japanese on a Korean device", Language::Korean, "Japanese",
         Language::Korean, "Japanese", "Klingon"},
        {"unparsable override, stored unsupported language", Language::Korean, "Italian", Language::Korean,
         "Italian", "english"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The fixture has already been set up once for the test, so each case first takes that
        // down and then starts with an empty data folder.
        TearDown();
        SetUp();
        // Has to follow SetUp, which sets the device to English.
        Framework::SetDeviceLanguage(c.device);
        // The value is stored in its own kind, so the case with 27 really puts a number where the
        // launch expects text.
        if (c.stored && c.stored->is_string())
            StoreSetting([&](Engine::SettingsStore& s)
                         { s.SetString("Setting.Language", c.stored->get<std::string>()); });
        else if (c.stored)
            StoreSetting([&](Engine::SettingsStore& s)
                         { s.SetInt("Setting.Language", c.stored->get<int>()); });

        // An empty function makes Start load the scene unedited.
        Start(c.editorLanguage.empty() ? std::function<void(nlohmann::json&)>()
                                       : WithEditorLanguage(c.editorLanguage));
        ASSERT_TRUE(RunUntil([&] { return IsCurrent<ProcedurePreload>(); }));
        EXPECT_EQ(GameEntry::Localization->GetLanguage(), c.expected);
        const nlohmann::json saved = SavedSettings();
        // Three outcomes are told apart: a given value on disk, the stored value untouched, and a
        // key that was never created.
        if (c.storedAfter)
            EXPECT_EQ(saved.value("Setting.Language", nlohmann::json()), *c.storedAfter);
        else if (c.stored)
            EXPECT_EQ(saved.value("Setting.Language", nlohmann::json()), *c.stored);
        else
            EXPECT_FALSE(saved.contains("Setting.Language"));
        // The dictionary of that language is what the preload asks for, and it loads.
        const std::string dictionary =
            "Dictionary.uiText_" + std::string(Framework::LanguageName(c.expected));
        // Asserted first because `at` in the wait below would throw for a dictionary that was not
        // requested.
        ASSERT_TRUE(Preload().LoadedFlags().contains(dictionary));
        EXPECT_TRUE(RunUntil([&] { return Preload().LoadedFlags().at(dictionary); }));
    }
}

TEST_F(ProcedureLaunchTest, PackedResourceVariantsFollowTheLanguage)
{
    EXPECT_EQ(ProcedureLaunch::ResourceVariantOf(Language::English), "en-us");
    EXPECT_EQ(ProcedureLaunch::ResourceVariantOf(Language::Korean), "ko-kr");
    EXPECT_EQ(ProcedureLaunch::ResourceVariantOf(Language::ChineseTraditional), "zh-tw");
    EXPECT_EQ(ProcedureLaunch::ResourceVariantOf(Language::ChineseSimplified), "zh-cn");
    // Japanese can be chosen as a language but has no variant of its own here; it shares the one
    // of Simplified Chinese.
    EXPECT_EQ(ProcedureLaunch::ResourceVariantOf(Language::Japanese), "zh-cn");
    EXPECT_EQ(ProcedureLaunch::supportLanguage.front(), Language::English);
    // Having a resource variant does not make a language supported: this one maps to "zh-cn" above
    // and is still refused.
    EXPECT_FALSE(ProcedureLaunch::IsSupportedLanguage(Language::ChineseSimplified));
}

TEST_F(ProcedureLaunchTest, TheLaunchAppliesTheStoredQualityAndSoundSettingsAndWritesTheGroupsBack)
{
    StoreSetting(
        [](Engine::SettingsStore& s)
        {
            s.SetInt("Setting.QualityLevel", 2);
            s.SetBool("Setting.MusicMuted", true);
            s.SetBool("Setting.SoundMuted", false);
            s.SetBool("Setting.UISoundMuted", true);  // follows the sound setting instead
            s.SetFloat("Setting.MusicVolume", 0.3f);
        });
    // Starting at level 0 without the expensive changes makes both quality checks below depend on
    // what the launch does.
    Engine::QualitySettings::SetQualityLevel(0, false);
    Start();

    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 2);
    EXPECT_TRUE(Engine::QualitySettings::WereExpensiveChangesApplied());
    Framework::SoundComponent& sound = *GameEntry::Sound;
    EXPECT_TRUE(SoundExtension::IsMuted(sound, "Music"));
    EXPECT_FALSE(SoundExtension::IsMuted(sound, "Sound"));
    EXPECT_FALSE(SoundExtension::IsMuted(sound, "UISound"));
    // The stored music volume of 0.3 does not survive: the launch puts all three groups at full
    // volume, and that value is also what reaches the disk.
    for (const char* group : {"Music", "Sound", "UISound"})
        EXPECT_FLOAT_EQ(sound.GetSoundGroup(group)->GetVolume(), 1.0f) << group;

    const nlohmann::json saved = SavedSettings();
    EXPECT_EQ(saved.at("Setting.MusicMuted"), true);
    EXPECT_EQ(saved.at("Setting.SoundMuted"), false);
    // Stored as true before the launch, so false here shows that the group's new state was written
    // back over it.
    EXPECT_EQ(saved.at("Setting.UISoundMuted"), false);
    for (const char* key : {"Setting.MusicVolume", "Setting.SoundVolume", "Setting.UISoundVolume"})
        EXPECT_EQ(saved.at(key), 1.0) << key;

    // An unknown group is heard nowhere and nothing is written for it.
    Engine::LogCapture capture;
    // A group that does not exist counts as muted, so asking about it needs no check beforehand.
    EXPECT_TRUE(SoundExtension::IsMuted(sound, "Voices"));
    SoundExtension::Mute(sound, "Voices", false);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Sound group 'Voices' is invalid."));
    EXPECT_FALSE(GameEntry::Setting->HasSetting("Setting.VoicesMuted"));
}

TEST_F(ProcedureLaunchTest, AFirstLaunchUsesTheDefaultQualityAndLeavesTheVibrationSettingAlone)
{
    // The quality level is process-wide and the fixture does not reset it, so an earlier test's
    // level could otherwise pass for the default.
    Engine::QualitySettings::SetQualityLevel(0, false);
    Start();
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), static_cast<int>(QualityLevelType::Fantastic));
    // The default level is applied without being stored, whereas the mute state of the sound
    // groups is written even on a first launch.
    EXPECT_FALSE(SavedSettings().contains("Setting.QualityLevel"));
    EXPECT_FALSE(SavedSettings().contains("Setting.VibrationMuted"));
    EXPECT_EQ(SavedSettings().at("Setting.MusicMuted"), false);
    // The shipped build-info asset is read on the way.
    ASSERT_NE(GameEntry::BuiltinData, nullptr);
    ASSERT_NE(GameEntry::BuiltinData->BuildInfo(), nullptr);
    EXPECT_FALSE(GameEntry::BuiltinData->BuildInfo()->GameVersion.empty());
}

TEST_F(ProcedureLaunchTest, TheLaunchInstallsTheShippedEndpointsAndTrustedHosts)
{
    // The fixture empties the endpoints and hosts beforehand, so whatever is found below was
    // installed by this launch.
    Start();
    ASSERT_NE(GameEntry::BuiltinData->BuildInfo(), nullptr);
    EXPECT_EQ(Constant::ConstValue::URL_Feedback(), GameEntry::BuiltinData->BuildInfo()->FeedbackUrl);
    EXPECT_FALSE(Constant::ConstValue::URL_Privacy_Policy().empty());
    EXPECT_FALSE(WebViewController::GetServiceHost().empty());
    EXPECT_TRUE(WebViewController::IsTrustedPage(Constant::ConstValue::URL_Feedback()));
}

TEST_F(ProcedureLaunchTest, ANewDayClearsAppIsJumpedAndTheSameDayKeepsIt)
{
    struct Case
    {
        const char* name;
        std::chrono::hours lastLoginBeforeToday;  // none stored when negative
        bool newDay;
    };
    const Case cases[] = {
        {"yesterday", std::chrono::hours(24), true},
        {"no login stored", std::chrono::hours(-1), true},
        {"earlier today", std::chrono::hours(0), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StoreSetting([](Engine::SettingsStore& s) { s.SetBool("AppIsJumped", true); });
        // The login time belongs to the preference store, the flag above to the settings file.
        // Taking 24 hours from today gives yesterday and a new day; taking 0 gives today, so the
        // flag stays.
        if (c.lastLoginBeforeToday.count() >= 0)
            prefs->SetString(TimeUtils::kLoginTimeKey,
                             TimeUtils::FormatDateTimeText(TimeUtils::GetToday() - c.lastLoginBeforeToday));
        Engine::LogCapture capture;
        Start();
        ASSERT_TRUE(RunUntil([&] { return IsCurrent<ProcedurePreload>(); }));

        // The two log texts mean "a new day" and "the same day"; exactly one of them may appear in
        // each launch.
        EXPECT_EQ(capture.Contains(Engine::LogLevel::Info, "新一天"), c.newDay);
        EXPECT_EQ(capture.Contains(Engine::LogLevel::Info, "同一天"), !c.newDay);
        // The flag was stored as true, so false on disk means that the launch cleared and saved
        // it.
        EXPECT_EQ(SavedSettings().at("AppIsJumped"), !c.newDay);
        // Today is the last login day now, whichever it was.
        EXPECT_FALSE(TimeUtils::IsNewDay());
    }
}
