/*
 * Exercises the file helpers on a real temporary folder. Failures are expected as return values,
 * false or an empty optional, and not as exceptions.
 */
#include <gtest/gtest.h>

#include "platform/engine/TempFolder.h"
#include "util/CTFile.h"

using Mirova::CTFile;

TEST(UtilCTFile, DeleteAnswersFalseForAMissingFileAndTrueOnceDeleted)
{
    TempFolder folder;
    const auto file = folder / "current.log";
    EXPECT_FALSE(CTFile::Delete(file));
    ASSERT_TRUE(CTFile::WriteAllText(file, "line"));
    EXPECT_TRUE(CTFile::Exists(file));
    EXPECT_TRUE(CTFile::Delete(file));
    EXPECT_FALSE(CTFile::Exists(file));
    EXPECT_FALSE(CTFile::Delete(file));
}

TEST(UtilCTFile, ADirectoryIsNoFile)
{
    TempFolder folder;
    EXPECT_FALSE(CTFile::Exists(folder.Path()));
    EXPECT_FALSE(CTFile::Delete(folder.Path()));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
    // An empty optional, not an empty string, so a failed read can be told from an empty file.
    EXPECT_EQ(CTFile::ReadAllText(folder.Path()), std::nullopt);
}

TEST(UtilCTFile, CopyKeepsAnExistingTargetUnlessToldToOverwrite)
{
    TempFolder folder;
    // The byte above 127 and the closing zero would expose a copy that treats the content as text.
    const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0};
    ASSERT_TRUE(CTFile::WriteAllBytes(folder / "a.png", png));
    ASSERT_TRUE(CTFile::Copy(folder / "a.png", folder / "b.png"));
    EXPECT_EQ(CTFile::ReadAllBytes(folder / "b.png"), png);

    ASSERT_TRUE(CTFile::WriteAllText(folder / "c.png", "other"));
    // Overwriting is off by default, so the copy must fail and leave the old content in place.
    EXPECT_FALSE(CTFile::Copy(folder / "a.png", folder / "c.png"));
    EXPECT_EQ(CTFile::ReadAllText(folder / "c.png"), "other");
    EXPECT_TRUE(CTFile::Copy(folder / "a.png", folder / "c.png", true));
    EXPECT_EQ(CTFile::ReadAllBytes(folder / "c.png"), png);
    EXPECT_TRUE(CTFile::GetLastWriteTime(folder / "c.png").has_value());
}
