/*
 * Checks a settings store that keeps changes in memory until Save, keeps the previous file as a
 * .bak copy, and reacts differently to a damaged file, an unreadable file and a full disk. The
 * fixture owns a temporary folder and can prepare two saved generations with different levels, so
 * the value read back tells which copy was used. Damaged files are moved aside and replaced by the
 * backup, whereas an unreadable file blocks saving. The last tests cover batches, which gather
 * several saves into one write when the outermost one closes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/FileSystem.h"
#include "platform/engine/FullDisk.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStoreObjects.h"
#include "platform/engine/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace
{
// Sample object for the typed GetObject and SetObject calls; the defaulted comparison lets a test
// compare all members at once.
struct Wardrobe
{
    int coins = 0;
    std::string owner;
    std::vector<int> usedList;
    bool operator==(const Wardrobe&) const = default;
};
// Makes the JSON conversions with the member names as keys. A missing key leaves the member's
// default, but a value of the wrong type throws during the conversion, so it has to stay in this
// namespace with the type for lookup to find it.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Wardrobe, coins, owner, usedList)

class EngineSettingsStore : public ::testing::Test
{
protected:
    // settings.json holds level 2, settings.json.bak level 1.
    void SaveTwoGenerations()
    {
        SettingsStore store(folder.Path());
        store.SetInt("level", 1);
        // The first save leaves no older copy; the second turns the level 1 file into the .bak. A
        // failed ASSERT here leaves this helper, not the test that called it.
        ASSERT_TRUE(store.Save());
        store.SetInt("level", 2);
        ASSERT_TRUE(store.Save());
    }
    fs::path MainFile() const { return folder / "settings.json"; }
    fs::path BackupFile() const { return folder / "settings.json.bak"; }
    std::vector<std::string> DamagedNames(const std::string& file) const
    {
        return folder.NamesStartingWith(file + ".damaged-");
    }

    TempFolder folder;
};
}  // namespace

TEST_F(EngineSettingsStore, ChangesReachTheDiskOnlyOnSave)
{
    // Both stores get the same changes through this function, so the call to Save is the one
    // difference between them.
    auto setEveryKind = [](SettingsStore& store)
    {
        store.SetBool("EULA", true);
        store.SetInt("Setting.QualityLevel", 3);
        store.SetFloat("Setting.MusicVolume", 0.1f);
        store.SetFloat("Whole", 5.0f);
        store.SetString("UserNameKey", "小美");
    };
    {
        // Goes out of scope with changes pending; its destructor must not write them, and not even
        // an empty file may appear.
        SettingsStore unsaved(folder.Path());
        setEveryKind(unsaved);
    }
    EXPECT_FALSE(SettingsStore(folder.Path()).HasSetting("EULA"));
    EXPECT_FALSE(std::filesystem::exists(MainFile()));

    SettingsStore store(folder.Path());
    setEveryKind(store);
    ASSERT_TRUE(store.Save());

    SettingsStore reread(folder.Path());
    EXPECT_TRUE(reread.GetBool("EULA"));
    EXPECT_EQ(reread.GetInt("Setting.QualityLevel"), 3);
    // Compared for exact equality: 0.1f must come back from its JSON text as the same float.
    EXPECT_EQ(reread.GetFloat("Setting.MusicVolume"), 0.1f);
    EXPECT_EQ(reread.GetKind("Whole"), SettingKind::Float);  // a whole float stays a float
    EXPECT_EQ(reread.GetString("UserNameKey"), "小美");

    reread.RemoveSetting("EULA");
    ASSERT_TRUE(reread.Save());
    EXPECT_FALSE(SettingsStore(folder.Path()).HasSetting("EULA"));
    reread.RemoveAllSettings();
    ASSERT_TRUE(reread.Save());
    EXPECT_FALSE(SettingsStore(folder.Path()).HasSetting("UserNameKey"));
}

// The defaults of -1 and "-" match no stored value, so an answer of -1 or "-" means the entry
// could not be read as that kind. -2.75 becomes -2 because conversion cuts towards zero, and 1e30
// gives the default since it doesn't fit an int.
TEST_F(EngineSettingsStore, NumbersConvertBetweenIntAndFloatOtherKindsAnswerTheDefault)
{
    SettingsStore store(folder.Path());
    store.SetInt("int", 7);
    store.SetFloat("float", -2.75f);
    store.SetFloat("huge", 1e30f);
    store.SetString("text", "12");
    store.SetBool("flag", true);
    store.SetObject("object", nlohmann::json{{"a", 1}});

    struct Case
    {
        const char* key;
        int asInt;
        float asFloat;
        bool asBool;
        std::string asString;
    };
    const Case cases[] = {
        {"int", 7, 7.0f, false, "-"},      {"float", -2, -2.75f, false, "-"},
        {"huge", -1, 1e30f, false, "-"},   {"text", -1, -1.0f, false, "12"},
        {"flag", -1, -1.0f, true, "-"},    {"object", -1, -1.0f, false, "-"},
        {"absent", -1, -1.0f, false, "-"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(store.GetBool(c.key, false), c.asBool);
        EXPECT_EQ(store.GetString(c.key, "-"), c.asString);
    }
    EXPECT_EQ(store.GetObject("text"), std::nullopt);
}

TEST_F(EngineSettingsStore, ObjectsAreStoredAsTheJsonOfTheirMemberNames)
{
    const Wardrobe saved{120, "Me", {101, 102}};
    {
        SettingsStore store(folder.Path());
        EXPECT_EQ(store.GetObject<Wardrobe>("ItemProxy1"), std::nullopt);
        ASSERT_TRUE(store.SetObject("ItemProxy1", saved));
        ASSERT_TRUE(store.Save());
    }
    nlohmann::json onDisk = nlohmann::json::parse(FileText(MainFile()));
    // Compares parsed values and not text, so spacing and key order in the file don't matter.
    EXPECT_EQ(onDisk["ItemProxy1"],
              nlohmann::json::parse(R"({"coins":120,"owner":"Me","usedList":[101,102]})"));
    EXPECT_EQ(SettingsStore(folder.Path()).GetObject<Wardrobe>("ItemProxy1"), saved);

    // A stored object that no longer fits the type answers none, and its text is in the log.
    SettingsStore store(folder.Path());
    // The store accepts this, as it is a valid JSON object; the mismatch shows when "lots" is
    // converted to the int member.
    store.SetObject("ItemProxy1", nlohmann::json{{"coins", "lots"}});
    LogCapture capture;
    EXPECT_EQ(store.GetObject<Wardrobe>("ItemProxy1"), std::nullopt);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, R"({"coins":"lots"})"));
}

TEST_F(EngineSettingsStore, DamagedFileIsMovedAsideIntactAndThePreviousCopyIsUsed)
{
    struct Case
    {
        const char* name;
        // Three of the cases are well-formed JSON, yet the whole file counts as damaged: the root
        // must be an object, null is no setting, and 4294967296 is 2 to the power of 32, beyond a
        // 32-bit int.
        std::string contents;  // empty: the saved file cut in half
    };
    const Case cases[] = {
        {"truncated", ""},
        {"not an object", "[1, 2]"},
        {"null value", R"({"level": null})"},
        {"int out of range", R"({"level": 4294967296})"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty folder, so that exactly one file moved aside can be
        // expected further down.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        SaveTwoGenerations();
        std::string damaged = c.contents;
        if (damaged.empty())
            damaged = FileText(MainFile()).substr(0, FileText(MainFile()).size() / 2);
        ASSERT_TRUE(FileSystem::WriteAllText(MainFile(), damaged));
        const std::string backupBytes = FileText(BackupFile());

        LogCapture capture;
        SettingsStore store(folder.Path());
        // Level 1 comes from the .bak; 2 would mean the damaged file had been used.
        EXPECT_EQ(store.GetInt("level"), 1);
        const std::vector<std::string> aside = DamagedNames("settings.json");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(FileText(folder / aside[0]), damaged);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, MainFile().string()));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, (folder / aside[0]).string()));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "previous copy"));

        // The first save after recovery must not replace the sound backup with anything.
        store.SetInt("coins", 5);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(FileText(BackupFile()), backupBytes);
        EXPECT_EQ(FileText(folder / aside[0]), damaged);
        SettingsStore reread(folder.Path());
        // The new file joins the recovered level with the change made after the recovery.
        EXPECT_EQ(reread.GetInt("level"), 1);
        EXPECT_EQ(reread.GetInt("coins"), 5);
    }
}

TEST_F(EngineSettingsStore, BothCopiesDamagedStartFromDefaultsAndKeepBoth)
{
    SaveTwoGenerations();
    ASSERT_TRUE(FileSystem::WriteAllText(MainFile(), "{\"level\": 2"));
    // The hex escape ends at 01, because g is no hex digit; the file starts with a control byte
    // that JSON doesn't allow there.
    ASSERT_TRUE(FileSystem::WriteAllText(BackupFile(), "\x01garbage"));

    LogCapture capture;
    SettingsStore store(folder.Path());
    EXPECT_FALSE(store.HasSetting("level"));
    // With no copy left to fall back on, the log level is Error, where a recovery from the .bak
    // gives a Warning.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "defaults"));
    const std::vector<std::string> mainAside = DamagedNames("settings.json");
    const std::vector<std::string> backupAside = DamagedNames("settings.json.bak");
    ASSERT_EQ(mainAside.size(), 1u);
    ASSERT_EQ(backupAside.size(), 1u);
    EXPECT_EQ(FileText(folder / mainAside[0]), "{\"level\": 2");
    EXPECT_EQ(FileText(folder / backupAside[0]), "\x01garbage");

    store.SetInt("level", 9);
    // Saved twice so that the .bak is written anew as well; the files moved aside must outlast
    // both saves, and no further ones may appear.
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(DamagedNames("settings.json"), mainAside);
    EXPECT_EQ(FileText(folder / mainAside[0]), "{\"level\": 2");
    EXPECT_EQ(FileText(folder / backupAside[0]), "\x01garbage");
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("level"), 9);
}

TEST_F(EngineSettingsStore, BadInputIsRefusedAndTheStoreStaysSavable)
{
    SettingsStore store(folder.Path());
    store.SetString("name", "kept");
    LogCapture capture;
    // Refused when set, not when saved: the JSON library throws when it writes out text that isn't
    // valid UTF-8, so one bad string would otherwise block each later save.
    EXPECT_FALSE(store.SetString("name", "\xff\xfe not UTF-8"));
    // The byte C3 opens a two-byte UTF-8 sequence, and here its second byte is absent.
    EXPECT_FALSE(store.SetString("\xc3", "bad key"));
    EXPECT_FALSE(store.SetInt("", 1));
    // JSON has no form for NaN, so it could not be read back as a float.
    EXPECT_FALSE(store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(store.SetObject("name", nlohmann::json(42)));
    // One log entry for each of the five refused calls.
    EXPECT_EQ(capture.Entries().size(), 5u);
    EXPECT_EQ(store.GetString("name"), "kept");
    EXPECT_FALSE(store.HasSetting("volume"));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(folder.Path()).GetString("name"), "kept");
}

TEST_F(EngineSettingsStore, AFileThatCannotBeReadIsNotDamagedAndIsNeverSavedOver)
{
    // A folder of the file's name cannot be read by anyone; the older copy beside it is sound.
    SaveTwoGenerations();
    // The file has to go first, because a folder can't be created beneath a regular file. The
    // folder inside it later shows that the store left its contents alone.
    fs::remove(MainFile());
    fs::create_directories(MainFile() / "kept");
    const std::string backupBytes = FileText(BackupFile());

    LogCapture capture;
    SettingsStore store(folder.Path());
    EXPECT_FALSE(store.HasSetting("level")) << "the older copy must not stand in for an unreadable file";
    store.SetInt("level", 3);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(capture.Entries().size(), 2u) << "the unreadable file and one line for the refused saves";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "could not be read and would be replaced"));
    EXPECT_TRUE(fs::is_directory(MainFile() / "kept"));
    EXPECT_EQ(FileText(BackupFile()), backupBytes);
    // Being unreadable is no proof of damage, so nothing may be moved aside.
    EXPECT_TRUE(DamagedNames("settings.json").empty());
}

TEST_F(EngineSettingsStore, AFileItMayNotReadKeepsItsProgressForTheNextStart)
{
    // The superuser can read a file whatever its permission bits say, which would leave nothing to
    // test.
    if (!PermissionBitsApply(folder.Path()))
        GTEST_SKIP() << "permission bits do not stop this process (root)";
    SaveTwoGenerations();  // level 2, and level 1 in the .bak
    const std::string saved = FileText(MainFile());
    // On POSIX systems, replacing a file by a rename depends on the rights of its folder and not
    // its own, so the store has to refuse the save itself.
    fs::permissions(MainFile(), fs::perms::none);
    {
        SettingsStore store(folder.Path());
        EXPECT_FALSE(store.HasSetting("level"));
        store.SetInt("level", 5);
        EXPECT_FALSE(store.Save());
    }
    // Reading is allowed again first, since the checks below need the contents.
    fs::permissions(MainFile(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileText(MainFile()), saved);
    EXPECT_TRUE(DamagedNames("settings.json").empty());
    // Neither the refused 5 nor the older 1 from the .bak: the file kept its own level.
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("level"), 2);
}

TEST_F(EngineSettingsStore, ASaveOnAFullDiskKeepsTheLastCompleteSaveLogsOnceAndTheNextSaveWritesAll)
{
    SaveTwoGenerations();
    const std::string lastSave = FileText(MainFile());
    const std::string backupBytes = FileText(BackupFile());
    // Loaded before the disk fills up, so it starts from level 2.
    SettingsStore store(folder.Path());
    LogCapture capture;
    {
        FullDisk full;
        store.SetInt("coins", 1300);
        EXPECT_FALSE(store.Save());
        store.SetInt("level", 3);
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Save());
    }
    ASSERT_EQ(capture.Entries().size(), 1u) << "one line for the run of failed saves";
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Error);
    EXPECT_TRUE(capture.Contains(MainFile().string()));
    EXPECT_TRUE(capture.Contains("No space left on device"));
    EXPECT_EQ(FileText(MainFile()), lastSave);
    EXPECT_EQ(FileText(BackupFile()), backupBytes);
    // A failed write may not leave its temporary file behind.
    EXPECT_TRUE(folder.NamesStartingWith("settings.json.tmp").empty());

    // Space again: the next save writes every change made meanwhile, and says it is saving again.
    capture.Clear();
    ASSERT_TRUE(store.Save());
    // The count covers the whole run of failures, although just the first was logged.
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "after 3 failed save(s)"));
    SettingsStore reread(folder.Path());
    EXPECT_EQ(reread.GetInt("coins"), 1300);
    EXPECT_EQ(reread.GetInt("level"), 3);
    // The failed attempts did not disturb the order of copies: the .bak now holds the last
    // complete save from before them.
    EXPECT_EQ(FileText(BackupFile()), lastSave);

    // A later failure is a new run and is logged again.
    FullDisk full;
    capture.Clear();
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST_F(EngineSettingsStore, SavesInsideABatchReachTheDiskInOneWriteWhenTheOutermostBatchCloses)
{
    SaveTwoGenerations();
    const std::string beforeBatch = FileText(MainFile());
    const std::string olderCopy = FileText(BackupFile());
    SettingsStore store(folder.Path());
    {
        const SettingsStore::SaveBatch outer(&store);
        store.SetInt("coins", 5);
        // Inside a batch, true means that the save was accepted, not that it is on disk.
        EXPECT_TRUE(store.Save());
        {
            const SettingsStore::SaveBatch inner(&store);
            store.SetInt("level", 3);
            EXPECT_TRUE(store.Save());
        }
        // The inner batch has closed by now, but the outer one is still open and holds the write
        // back.
        EXPECT_EQ(FileText(MainFile()), beforeBatch) << "nothing written while a batch is open";
        store.SetString("owner", "Mia");
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(FileText(MainFile()), beforeBatch);
    }
    SettingsStore reread(folder.Path());
    EXPECT_EQ(reread.GetInt("coins"), 5);
    EXPECT_EQ(reread.GetInt("level"), 3);
    EXPECT_EQ(reread.GetString("owner"), "Mia");
    // One write: the copy kept is the file from before the batch, not a step of it.
    EXPECT_EQ(FileText(BackupFile()), beforeBatch);

    // A batch in which nothing asked for a save writes nothing; a batch of no store is none.
    const std::string afterBatch = FileText(MainFile());
    {
        const SettingsStore::SaveBatch quiet(&store);
        // Changed in memory with no call to Save, so closing the batch has nothing to write.
        store.SetInt("coins", 6);
        const SettingsStore::SaveBatch none(nullptr);
    }
    EXPECT_EQ(FileText(MainFile()), afterBatch);
    EXPECT_EQ(FileText(BackupFile()), beforeBatch);
    // Makes sure the two generations differ; if they were equal, the .bak checks above would prove
    // nothing.
    EXPECT_NE(olderCopy, beforeBatch);
}

TEST_F(EngineSettingsStore, ABatchThatCannotSaveAtItsCloseKeepsTheLastCompleteSaveAndTheNextSaveWritesAll)
{
    SaveTwoGenerations();
    const std::string lastSave = FileText(MainFile());
    SettingsStore store(folder.Path());
    LogCapture capture;
    {
        // Declared before the batch on purpose: locals are destroyed in reverse order, so the
        // batch closes and tries to write while the disk is still full.
        FullDisk full;
        const SettingsStore::SaveBatch batch(&store);
        store.SetInt("coins", 1300);
        // The result is left unchecked because the write comes later, at the close of the batch;
        // that failure shows in the log, as a destructor returns nothing.
        store.Save();
    }
    EXPECT_EQ(FileText(MainFile()), lastSave);
    EXPECT_TRUE(capture.Contains("No space left on device"));
    // The change that failed at the close is still in memory, so a plain save writes it.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(folder.Path()).GetInt("coins"), 1300);
}
