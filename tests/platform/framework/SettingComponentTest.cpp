/*
 * Checks that typed settings survive a save to disk and a reload in a second world. A GameRun
 * stands for one launch: it builds a world, adds the settings component on a temporary folder and
 * ticks one frame. Two runs in a test share nothing but that folder, so what the second one reads
 * must have gone through settings.json. Within a run, edits stay in memory until Save, and Load
 * replaces them with what the file holds.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SettingsStoreObjects.h"
#include "platform/engine/TempFolder.h"
#include "platform/engine/World.h"
#include "platform/framework/SettingComponent.h"

using namespace Framework;

namespace
{
constexpr double kFrame = 1 / 45.0;

struct Outfit
{
    int top = 0;
    std::vector<int> usedList;
    // Compares member by member, so a test can match a whole Outfit read back through GetObject.
    bool operator==(const Outfit&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Outfit, top, usedList)

// One run of the game: a world with the settings service on `folder`.
struct GameRun
{
    explicit GameRun(const TempFolder& folder)
    {
        setting = world.CreateObject("Setting")->AddComponent<SettingComponent>(folder.Path());
        world.Tick(kFrame);
    }
    Engine::World world;
    SettingComponent* setting = nullptr;
};
}  // namespace

TEST(SettingComponentStore, SavedValuesOfEveryKindComeBackInTheNextRun)
{
    // The folder is declared outside the inner scope, so it outlives the first run. The scope's
    // end destroys the first world before the second is built on the same files.
    TempFolder folder;
    {
        GameRun run(folder);
        ASSERT_EQ(FrameworkComponent::Get<SettingComponent>(), run.setting);
        SettingComponent& s = *run.setting;
        EXPECT_TRUE(s.SetBool("Setting.MusicMuted", true));
        EXPECT_TRUE(s.SetInt("Setting.QualityLevel", 3));
        EXPECT_TRUE(s.SetFloat("Setting.MusicVolume", 0.25f));
        EXPECT_TRUE(s.SetString("Setting.Language", "Japanese"));
        EXPECT_TRUE(s.SetObject("UserProxy", Outfit{7, {1, 2}}));
        EXPECT_TRUE(s.SetInt("Doomed", 1));
        EXPECT_TRUE(s.RemoveSetting("Doomed"));
        EXPECT_TRUE(s.Save());
        EXPECT_EQ(s.Store().GetFilePath(), folder / "settings.json");
    }
    GameRun next(folder);
    const SettingComponent& s = *next.setting;
    EXPECT_TRUE(s.GetBool("Setting.MusicMuted"));
    EXPECT_EQ(s.GetInt("Setting.QualityLevel", 5), 3);
    EXPECT_FLOAT_EQ(s.GetFloat("Setting.MusicVolume"), 0.25f);
    EXPECT_EQ(s.GetString("Setting.Language"), "Japanese");
    EXPECT_EQ(s.GetObject<Outfit>("UserProxy"), (Outfit{7, {1, 2}}));
    EXPECT_FALSE(s.HasSetting("Doomed"));
    // Defaults for what is absent.
    EXPECT_EQ(s.GetInt("Setting.Missing", 5), 5);
    EXPECT_EQ(s.GetString("UserNameKey", "Me"), "Me");
    EXPECT_EQ(s.GetObject<Outfit>("ThemeProxy"), std::nullopt);
}

TEST(SettingComponentStore, ChangesWithoutSaveAreLostAndLoadGoesBackToTheFile)
{
    TempFolder folder;
    {
        GameRun run(folder);
        run.setting->SetInt("KEY_OLY_LEVEL", 4);
        run.setting->Save();
        // These two edits are not saved. Load must bring the level back from 9 to the saved 4 and
        // drop EULA, which the file does not hold.
        run.setting->SetInt("KEY_OLY_LEVEL", 9);
        run.setting->SetBool("EULA", true);
        run.setting->Load();
        EXPECT_EQ(run.setting->GetInt("KEY_OLY_LEVEL"), 4);
        EXPECT_FALSE(run.setting->HasSetting("EULA"));
        // Changed again after Load and left unsaved, so the next run still finds 4.
        run.setting->SetInt("KEY_OLY_LEVEL", 9);
    }
    GameRun next(folder);
    EXPECT_EQ(next.setting->GetInt("KEY_OLY_LEVEL"), 4);

    next.setting->RemoveAllSettings();
    EXPECT_FALSE(next.setting->HasSetting("KEY_OLY_LEVEL"));
}

TEST(SettingComponentStore, TheFolderCanBeChosenBeforeWakingButNotAfter)
{
    TempFolder first;
    TempFolder second;
    Engine::World world;
    Engine::SceneObject* object = world.CreateObject("Setting");
    object->SetActive(false);  // not awake yet
    auto* setting = object->AddComponent<SettingComponent>();
    // Has to come before the object is activated, since waking fixes the path of the store. The
    // later call logs an error and the path stays in the first folder.
    setting->SetFolder(first.Path());
    object->SetActive(true);
    EXPECT_EQ(setting->Store().GetFilePath(), first / "settings.json");

    Engine::LogCapture capture;
    setting->SetFolder(second.Path());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "before the component wakes"));
    EXPECT_EQ(setting->Store().GetFilePath(), first / "settings.json");
}
