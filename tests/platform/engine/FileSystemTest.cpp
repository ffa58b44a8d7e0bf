#include <gtest/gtest.h>

#include <regex>

#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/TempFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

TEST(EngineFileSystem, BytesRoundTripExactlyAndMissingFilesAnswerNoneQuietly)
{
    TempFolder folder;
    const std::vector<std::uint8_t> bytes{0, 255, 10, 13, 0, 'a'};
    ASSERT_TRUE(FileSystem::WriteAllBytes(folder / "blob", bytes));
    EXPECT_EQ(FileSystem::ReadAllBytes(folder / "blob"), bytes);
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
    EXPECT_FALSE(FileSystem::Exists(FileSystem::BackupPathOf(file)));
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "two", true));
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "three", true));
    EXPECT_EQ(FileText(file), "three");
    EXPECT_EQ(FileText(folder / "state.json.bak"), "two");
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
    EXPECT_FALSE(FileSystem::Exists(folder / "nowhere"));
}

TEST(EngineFileSystem, MoveAsideNeverReplacesAnEarlierDamagedCopy)
{
    TempFolder folder;
    const fs::path file = folder / "prefs.json";
    std::vector<std::string> movedNames;
    LogCapture capture;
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
    EXPECT_EQ(folder.NamesStartingWith("prefs.json.damaged-"), movedNames);  // three distinct files
    EXPECT_TRUE(capture.Contains("test damage"));
}

TEST(EngineFileSystem, ReadWithBackupPrefersTheFileThenTheSoundBackup)
{
    TempFolder folder;
    const fs::path file = folder / "s.json";
    std::string accepted;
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

    EXPECT_FALSE(FileSystem::RemoveFile(tree));
    EXPECT_FALSE(FileSystem::RemoveDirectory(folder / "a", false));
    EXPECT_TRUE(FileSystem::Exists(tree / "f.txt"));
    EXPECT_TRUE(FileSystem::RemoveDirectory(folder / "a", true));
    EXPECT_FALSE(FileSystem::Exists(folder / "a"));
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

    const std::chrono::system_clock::time_point stamped =
        std::chrono::sys_days{std::chrono::year{2021} / 3 / 14} + std::chrono::hours{15};
    fs::last_write_time(folder / "to", std::chrono::file_clock::from_sys(stamped));
    EXPECT_EQ(FileSystem::GetLastWriteTime(folder / "to"), stamped);
    EXPECT_EQ(FileSystem::GetLastWriteTime(folder / "absent"), std::nullopt);
}
