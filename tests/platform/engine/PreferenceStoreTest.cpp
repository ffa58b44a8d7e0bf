/*
 * Checks that a preference store writes its file on each set or delete, with no save call, and
 * recovers when that file is damaged. The tests change values through one store, then build a
 * second one on the same temporary folder, so that the answers come from disk and not from memory.
 * Damage and a full disk are staged from outside the store, by overwriting prefs.json or its .bak
 * copy or by keeping a FullDisk object in scope. The log is captured before the step that should
 * report something.
 */
#include <gtest/gtest.h>

#include "platform/engine/FileSystem.h"
#include "platform/engine/FullDisk.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

TEST(EnginePreferenceStore, EveryChangeIsDurableWithoutASaveCall)
{
    TempFolder folder;
    {
        // The store lives in its own scope, so it is gone before the file is read again; whatever
        // the second store answers came from disk.
        PreferenceStore prefs(folder.Path());
        prefs.SetString("Login_Time", "2024-05-01 00:00:00");
        prefs.SetInt("ABTestLaunchInterstitialVersion103", 2);
        prefs.SetFloat("Ratio", 0.3f);
        prefs.SetString("Gone", "x");
        prefs.DeleteKey("Gone");
    }
    EXPECT_TRUE(FileSystem::Exists(folder / "prefs.json"));
    PreferenceStore reread(folder.Path());
    EXPECT_EQ(reread.GetString("Login_Time"), "2024-05-01 00:00:00");
    EXPECT_EQ(reread.GetInt("ABTestLaunchInterstitialVersion103"), 2);
    EXPECT_EQ(reread.GetFloat("Ratio"), 0.3f);
    EXPECT_FALSE(reread.HasKey("Gone"));

    reread.DeleteAll();
    EXPECT_FALSE(PreferenceStore(folder.Path()).HasKey("Login_Time"));
}

TEST(EnginePreferenceStore, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault)
{
    TempFolder folder;
    PreferenceStore prefs(folder.Path());
    prefs.SetInt("int", 4);
    prefs.SetFloat("float", 4.0f);
    prefs.SetString("text", "4");
    // The defaults differ from the stored 4, so a silent conversion such as 4 to 4.0f would show
    // up as a failure.
    EXPECT_EQ(prefs.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("int", "none"), "none");
    EXPECT_EQ(prefs.GetInt("float", -1), -1);
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetInt("absent"), 0);
    EXPECT_EQ(prefs.GetString("absent"), "");

    prefs.SetString("int", "now text");  // the last set decides the type
    EXPECT_EQ(prefs.GetInt("int", -1), -1);
    EXPECT_EQ(PreferenceStore(folder.Path()).GetString("int"), "now text");
}

TEST(EnginePreferenceStore, TruncatedFileFallsBackToThePreviousCopyAndIsKept)
{
    TempFolder folder;
    {
        PreferenceStore prefs(folder.Path());
        prefs.SetString("LOCAL_IMAGE_CACHE", "a,b");
        prefs.SetInt("KEY_NON_ORGANIC_CAMPAINUSER", 1);  // prefs.json.bak now holds only the cache list
    }
    const std::string full = FileText(folder / "prefs.json");
    // Dropping the last five bytes takes the closing brace with it, so the text no longer parses
    // as JSON.
    const std::string truncated = full.substr(0, full.size() - 5);
    ASSERT_TRUE(FileSystem::WriteAllText(folder / "prefs.json", truncated));

    LogCapture capture;
    PreferenceStore prefs(folder.Path());
    EXPECT_EQ(prefs.GetString("LOCAL_IMAGE_CACHE"), "a,b");
    // This key was added by the second change, which the .bak copy predates, so recovery loses it.
    EXPECT_FALSE(prefs.HasKey("KEY_NON_ORGANIC_CAMPAINUSER"));
    const std::vector<std::string> aside = folder.NamesStartingWith("prefs.json.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(FileText(folder / aside[0]), truncated);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, (folder / aside[0]).string()));

    // Writing after the recovery must carry the recovered list into the new file and leave the
    // damaged copy as it was.
    prefs.SetInt("KEY_NON_ORGANIC_CAMPAINUSER", 1);
    EXPECT_EQ(PreferenceStore(folder.Path()).GetString("LOCAL_IMAGE_CACHE"), "a,b");
    EXPECT_EQ(FileText(folder / aside[0]), truncated);
}

TEST(EnginePreferenceStore, BothCopiesDamagedGiveDefaultsAndBothAreKept)
{
    TempFolder folder;
    ASSERT_TRUE(FileSystem::WriteAllText(folder / "prefs.json", "{\"Login_Time\": \"20"));
    ASSERT_TRUE(FileSystem::WriteAllText(folder / "prefs.json.bak", "not json"));

    LogCapture capture;
    PreferenceStore prefs(folder.Path());
    EXPECT_EQ(prefs.GetString("Login_Time", "min"), "min");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, (folder / "prefs.json").string()));

    // Two changes, because the second turns the file written by the first into the new .bak;
    // neither write may touch the damaged copies.
    prefs.SetString("Login_Time", "2024-05-02 00:00:00");
    prefs.SetString("Login_Time", "2024-05-03 00:00:00");
    const std::vector<std::string> mainAside = folder.NamesStartingWith("prefs.json.damaged-");
    const std::vector<std::string> backupAside = folder.NamesStartingWith("prefs.json.bak.damaged-");
    ASSERT_EQ(mainAside.size(), 1u);
    ASSERT_EQ(backupAside.size(), 1u);
    EXPECT_EQ(FileText(folder / mainAside[0]), "{\"Login_Time\": \"20");
    EXPECT_EQ(FileText(folder / backupAside[0]), "not json");
}

TEST(EnginePreferenceStore, ChangesOnAFullDiskReachTheFileWithTheNextChangeThatFits)
{
    TempFolder folder;
    PreferenceStore prefs(folder.Path());
    prefs.SetString("Login_Time", "2024-05-01 00:00:00");
    const std::string lastSave = FileText(folder / "prefs.json");
    LogCapture capture;
    {
        // Writes fail while this object lives; both changes below stay in memory and share one log
        // entry.
        FullDisk full;
        prefs.SetInt("KEY_NON_ORGANIC_CAMPAINUSER", 1);
        prefs.SetString("Login_Time", "2024-05-02 00:00:00");
        EXPECT_EQ(prefs.GetInt("KEY_NON_ORGANIC_CAMPAINUSER"), 1) << "kept in memory";
    }
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(FileText(folder / "prefs.json"), lastSave);
    // This set writes the whole store, so the two changes that failed earlier reach the file along
    // with it.
    prefs.SetFloat("Ratio", 0.5f);
    PreferenceStore reread(folder.Path());
    EXPECT_EQ(reread.GetInt("KEY_NON_ORGANIC_CAMPAINUSER"), 1);
    EXPECT_EQ(reread.GetString("Login_Time"), "2024-05-02 00:00:00");
    EXPECT_EQ(reread.GetFloat("Ratio"), 0.5f);
}
