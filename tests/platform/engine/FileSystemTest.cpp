/*
 * Exercises FileSystem on real files, with a fresh TempFolder for each test or case: plain reads
 * and writes, atomic writes with a ".bak" copy, setting damaged files aside, reading with a
 * fallback to the backup, and checking a folder before use. Failures come back as return values,
 * and LogCapture shows whether a reason was logged as well. Much of it turns on telling a missing
 * file from one that is present but cannot be read, because only the first lets the backup stand
 * in. Cases that rely on permission bits are skipped where those bits do not bind the process.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/engine/FileSystem.h"
#include "platform/engine/FullDisk.h"
#include "platform/engine/Log.h"
#include "platform/engine/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

TEST(EngineFileSystem, BytesRoundTripExactlyAndMissingFilesAnswerNoneQuietly)
{
    TempFolder folder;
    // Zeros, 255 and both line-end characters are in here, so a read that stops at a zero or
    // translates line ends would show.
    const std::vector<std::uint8_t> bytes{0, 255, 10, 13, 0, 'a'};
    ASSERT_TRUE(FileSystem::WriteAllBytes(folder / "blob", bytes));
    EXPECT_EQ(FileSystem::ReadAllBytes(folder / "blob"), bytes);
    // The length of 6 is needed: without it the string would end at its first zero and be empty.
    EXPECT_EQ(FileSystem::ReadAllText(folder / "blob"), std::string("\0\xff\n\r\0a", 6));

    LogCapture capture;
    EXPECT_EQ(FileSystem::ReadAllText(folder / "absent"), std::nullopt);
    EXPECT_EQ(FileSystem::ReadAllBytes(folder.Path()), std::nullopt);  // a directory is no file
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(EngineFileSystem, WriteAtomicKeepsTheCopyBeforeEachWriteAsBak)
{
    TempFolder folder;
    const fs::path file = folder / "state.json";
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "one", true));
    // The first write has no earlier copy to keep, so no backup appears.
    EXPECT_FALSE(FileSystem::Exists(FileSystem::BackupPathOf(file)));
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "two", true));
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "three", true));
    // Only one earlier copy is kept: after "one", "two", "three" the backup holds "two" and "one"
    // is gone.
    EXPECT_EQ(FileText(file), "three");
    EXPECT_EQ(FileText(folder / "state.json.bak"), "two");
    // With false the backup is left alone, so it stays at "two" and does not become "three".
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "four", false));
    EXPECT_EQ(FileText(folder / "state.json.bak"), "two");
    // No staging file is left behind.
    EXPECT_EQ(folder.NamesStartingWith("state"), (std::vector<std::string>{"state.json", "state.json.bak"}));
}

TEST(EngineFileSystem, WriteAtomicIntoAMissingFolderFailsWithTheReasonLogged)
{
    TempFolder folder;
    LogCapture capture;
    EXPECT_FALSE(FileSystem::WriteAtomic(folder / "nowhere" / "state.json", "x", true));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "state.json"));
    // The write must not create the missing parent folder on its way to failing.
    EXPECT_FALSE(FileSystem::Exists(folder / "nowhere"));
}

TEST(EngineFileSystem, MoveAsideNeverReplacesAnEarlierDamagedCopy)
{
    TempFolder folder;
    const fs::path file = folder / "prefs.json";
    std::vector<std::string> movedNames;
    LogCapture capture;
    // The three moves can fall within the same second, where a time stamp alone would give the
    // same name; the pattern below therefore allows a further number at the end.
    for (std::string contents : {"first", "second", "third"})
    {
        ASSERT_TRUE(FileSystem::WriteAllText(file, contents));
        std::optional<fs::path> moved = FileSystem::MoveAside(file, "test damage");
        ASSERT_TRUE(moved.has_value());
        EXPECT_FALSE(FileSystem::Exists(file));
        EXPECT_EQ(FileText(*moved), contents);
        EXPECT_TRUE(std::regex_match(moved->filename().string(),
                                     std::regex(R"(prefs\.json\.damaged-\d{8}-\d{6}(-\d+)?)")));
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, moved->string()));
        movedNames.push_back(moved->filename().string());
    }
    // A replaced copy would make this list shorter. The comparison is ordered too, so the names
    // must be listed in the order of the moves.
    EXPECT_EQ(folder.NamesStartingWith("prefs.json.damaged-"), movedNames);  // three distinct files
    EXPECT_TRUE(capture.Contains("test damage"));
}

TEST(EngineFileSystem, ReadWithBackupPrefersTheFileThenTheSoundBackup)
{
    TempFolder folder;
    const fs::path file = folder / "s.json";
    std::string accepted;
    // An empty result accepts the text, and anything else is the reason for refusing it. Since
    // accepted is set only on acceptance, it tells which copy was used.
    auto validate = [&accepted](std::string_view text) -> std::string
    {
        if (text.starts_with("bad"))
            return "bad text";
        accepted = text;
        return {};
    };

    LogCapture capture;
    EXPECT_EQ(FileSystem::ReadWithBackup(file, validate), FileSystem::ReadOutcome::Defaults);
    EXPECT_TRUE(capture.Entries().empty());  // a first run is silent

    // The file is missing but a backup survived (a crash after recovery): use it, say so.
    ASSERT_TRUE(FileSystem::WriteAllText(FileSystem::BackupPathOf(file), "backup"));
    EXPECT_EQ(FileSystem::ReadWithBackup(file, validate), FileSystem::ReadOutcome::Backup);
    EXPECT_EQ(accepted, "backup");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "missing"));

    // The backup still holds "backup", so the text that reaches accepted proves the main file
    // comes first.
    ASSERT_TRUE(FileSystem::WriteAllText(file, "main"));
    EXPECT_EQ(FileSystem::ReadWithBackup(file, validate), FileSystem::ReadOutcome::Main);
    EXPECT_EQ(accepted, "main");
}

TEST(EngineFileSystem, DirectoryRemovalIsRecursiveOnlyWhenAsked)
{
    TempFolder folder;
    const fs::path tree = folder / "a" / "b";
    ASSERT_TRUE(FileSystem::CreateDirectories(tree));
    ASSERT_TRUE(FileSystem::CreateDirectories(tree));  // existing is no error
    ASSERT_TRUE(FileSystem::WriteAllText(tree / "f.txt", "x"));

    // The tree now holds a file: RemoveFile must refuse a folder, and the non-recursive removal
    // must refuse one that is not empty.
    EXPECT_FALSE(FileSystem::RemoveFile(tree));
    EXPECT_FALSE(FileSystem::RemoveDirectory(folder / "a", false));
    EXPECT_TRUE(FileSystem::Exists(tree / "f.txt"));
    EXPECT_TRUE(FileSystem::RemoveDirectory(folder / "a", true));
    EXPECT_FALSE(FileSystem::Exists(folder / "a"));
    // The folder is already gone, and removing nothing answers false.
    EXPECT_FALSE(FileSystem::RemoveDirectory(folder / "a", true));
}

TEST(EngineFileSystem, CopyReplacesOnlyWhenAskedAndLastWriteTimeReadsTheFileClock)
{
    TempFolder folder;
    ASSERT_TRUE(FileSystem::WriteAllText(folder / "from", "new"));
    ASSERT_TRUE(FileSystem::WriteAllText(folder / "to", "old"));
    EXPECT_FALSE(FileSystem::Copy(folder / "from", folder / "to", false));
    EXPECT_EQ(FileText(folder / "to"), "old");
    EXPECT_TRUE(FileSystem::Copy(folder / "from", folder / "to", true));
    EXPECT_EQ(FileText(folder / "to"), "new");

    // A time in whole seconds gets through the clock conversions and the file system's own
    // resolution unchanged, so it can be compared exactly.
    const std::chrono::system_clock::time_point stamped =
        std::chrono::sys_days{std::chrono::year{2021} / 3 / 14} + std::chrono::hours{15};
    // The standard call takes file_clock time, whose epoch may differ from the system clock's,
    // hence the conversion.
    fs::last_write_time(folder / "to", std::chrono::file_clock::from_sys(stamped));
    EXPECT_EQ(FileSystem::GetLastWriteTime(folder / "to"), stamped);
    EXPECT_EQ(FileSystem::GetLastWriteTime(folder / "absent"), std::nullopt);
}

TEST(EngineFileSystem, ReadWithBackupLeavesACopyThatCannotBeReadInPlaceAndUsesNoOther)
{
    // Accepts whatever text it is given, so an Unreadable outcome can come only from the read
    // itself.
    auto accept = [](std::string_view) { return std::string(); };
    struct Case
    {
        const char* name;
        bool mainUnreadable;  // else the main file is missing and its backup cannot be read
    };
    for (const Case& c : {Case{"main", true}, Case{"backup", false}})
    {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder / "s.json";
        const fs::path unreadable = c.mainUnreadable ? file : FileSystem::BackupPathOf(file);
        // A folder of the file's name: present, not damaged, and not readable, whoever asks.
        fs::create_directories(unreadable / "inside");
        // A readable backup lies beside the unreadable main file, and the outcome must still be
        // Unreadable. In the other case there is no main file at all, and the unreadable backup
        // must not be taken for a first run with defaults.
        if (c.mainUnreadable)
        {
            ASSERT_TRUE(FileSystem::WriteAllText(FileSystem::BackupPathOf(file), "older"));
        }

        LogCapture capture;
        EXPECT_EQ(FileSystem::ReadWithBackup(file, accept), FileSystem::ReadOutcome::Unreadable);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Cannot read '" + unreadable.string() + "'"));
        // The inner folder still being there shows that the entry was neither moved aside nor
        // replaced.
        EXPECT_TRUE(fs::is_directory(unreadable / "inside"));
        EXPECT_TRUE(folder.NamesStartingWith("s.json.damaged").empty());
    }
}

TEST(EngineFileSystem, ReadWithBackupTreatsAFileItMayNotReadAsUnreadableNotDamaged)
{
    TempFolder folder;
    // Root reads files whatever their mode, so the read below would succeed and the test would
    // prove nothing.
    if (!PermissionBitsApply(folder.Path()))
        GTEST_SKIP() << "permission bits do not stop this process (root)";
    const fs::path file = folder / "s.json";
    ASSERT_TRUE(FileSystem::WriteAllText(file, "newer"));
    ASSERT_TRUE(FileSystem::WriteAllText(FileSystem::BackupPathOf(file), "older"));
    // Comes after both writes, because without permissions the file could not be written either.
    fs::permissions(file, fs::perms::none);
    std::string accepted;
    LogCapture capture;
    EXPECT_EQ(FileSystem::ReadWithBackup(file,
                                         [&accepted](std::string_view text)
                                         {
                                             accepted = text;
                                             return std::string();
                                         }),
              FileSystem::ReadOutcome::Unreadable);
    EXPECT_EQ(accepted, "") << "the older copy must not stand in for a file that is only unreadable";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Permission denied"));
    // Access is given back so the test can read the file and see that its contents were left
    // alone.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileText(file), "newer");
    EXPECT_TRUE(folder.NamesStartingWith("s.json.damaged").empty());
}

TEST(EngineFileSystem, WriteAtomicOnAFullDiskLeavesTheFileAndItsBackupAsTheyWere)
{
    TempFolder folder;
    const fs::path file = folder / "state.json";
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "one", true));
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "two", true));
    std::string error;
    {
        // Writes run out of space while this object lives; the last write of the test succeeds
        // because the scope has ended by then.
        FullDisk full;
        LogCapture capture;
        // A caller that passes an error string gets the reason there and the log stays empty; the
        // second call passes none, so the reason must be logged.
        EXPECT_FALSE(FileSystem::WriteAtomic(file, "three", true, &error));
        EXPECT_TRUE(capture.Entries().empty()) << "the caller was given the error to report";
        EXPECT_FALSE(FileSystem::WriteAtomic(file, "three", true));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "No space left on device"));
    }
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    // The failed writes must not have moved "two" into the backup either, since that would lose
    // "one" without saving anything new.
    EXPECT_EQ(FileText(file), "two");
    EXPECT_EQ(FileText(folder / "state.json.bak"), "one");
    EXPECT_EQ(folder.NamesStartingWith("state"), (std::vector<std::string>{"state.json", "state.json.bak"}));
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "three", true));
    EXPECT_EQ(FileText(file), "three");
}

TEST(EngineFileSystem, CheckFolderSaysWhyAFolderCannotKeepFiles)
{
    TempFolder folder;
    const std::vector<std::string> saves{"s.json", "s.json.bak"};
    ASSERT_TRUE(FileSystem::WriteAllText(folder / "file", "x"));
    fs::create_directories(folder / "unlistable");
    fs::create_directories(folder / "readonly");
    fs::create_directories(folder / "lockedsave");
    ASSERT_TRUE(FileSystem::WriteAllText(folder / "lockedsave" / "s.json.bak", "x"));
    fs::create_directories(folder / "foldersave" / "s.json");
    fs::create_directories(folder / "sound");
    ASSERT_TRUE(FileSystem::WriteAllText(folder / "sound" / "s.json", "x"));
    // Asked before the modes below are changed; the answer decides which cases can run.
    const bool permissions = PermissionBitsApply(folder.Path());

    struct Case
    {
        const char* name;
        const char* why;  // empty: usable
        bool needsPermissionBits = false;
    };
    // Each name is a path below the temp folder, and why is the exact answer expected.
    // "missing/made" is usable because the check makes it, while "file/below" cannot be made
    // because its parent is a regular file.
    const Case cases[] = {
        {"sound", ""},
        {"missing/made", ""},
        {"file", "it is a file, not a folder"},
        {"file/below", "it cannot be made: Not a directory"},
        {"foldersave", "s.json in it cannot be read: not a regular file"},
        {"unlistable", "it cannot be read: Permission denied", true},
        {"readonly", "a file cannot be written in it: Permission denied", true},
        {"lockedsave", "s.json.bak in it cannot be read: Permission denied", true},
    };
    // The modes change only after everything inside these folders has been made, as they would
    // block that too.
    fs::permissions(folder / "unlistable", fs::perms::none);
    // Read and execute stay on, so the folder can still be listed and entered and only the writing
    // fails.
    fs::permissions(folder / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(folder / "lockedsave" / "s.json.bak", fs::perms::none);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.needsPermissionBits && !permissions)
            continue;  // root reads and writes them all
        LogCapture capture;
        EXPECT_EQ(FileSystem::CheckFolder(folder / c.name, saves), c.why);
        // The check returns its reason and leaves it to the caller to report it.
        EXPECT_TRUE(capture.Entries().empty());
    }
    // Full access returns before the folders are looked at again, so that they can also be listed
    // and removed.
    fs::permissions(folder / "unlistable", fs::perms::owner_all);
    fs::permissions(folder / "readonly", fs::perms::owner_all);
    EXPECT_TRUE(fs::is_directory(folder / "missing" / "made"));
    // An iterator equal to the end iterator means an empty folder. Only "sound" was given a file,
    // so a file left by the check in either of the other two would break the comparison.
    for (const char* name : {"sound", "missing/made", "readonly"})
        EXPECT_EQ(fs::directory_iterator(folder / name) == fs::directory_iterator(),
                  std::string(name) != "sound")
            << name << ": the check leaves nothing behind";

    // The same folder passed above, so only the full disk differs. The expected reason names the
    // write step, so the check must put bytes into a file and not merely create one.
    FullDisk full;
    EXPECT_EQ(FileSystem::CheckFolder(folder / "sound", saves),
              "a file cannot be written in it: write: No space left on device");
}
