/*
 * Checks the answers of the directory helpers on a real temporary folder: creating twice succeeds,
 * deleting tells whether something was removed, and a plain file is never taken for a directory.
 */
#include <gtest/gtest.h>

#include "platform/engine/TempFolder.h"
#include "util/CTDirectory.h"
#include "util/CTFile.h"

using Mirova::CTDirectory;

TEST(UtilCTDirectory, CreateIsIdempotentAndDeleteAnswersWhetherItDeleted)
{
    TempFolder folder;
    const auto cache = folder / "ImageCache";
    EXPECT_FALSE(CTDirectory::Exists(cache));
    EXPECT_FALSE(CTDirectory::Delete(cache, true));
    EXPECT_TRUE(CTDirectory::CreateDirectory(cache));
    EXPECT_TRUE(CTDirectory::CreateDirectory(cache));
    ASSERT_TRUE(Mirova::CTFile::WriteAllText(cache / "f", "x"));

    EXPECT_FALSE(CTDirectory::Delete(cache, false));  // not empty
    EXPECT_TRUE(CTDirectory::Exists(cache));
    EXPECT_TRUE(CTDirectory::Delete(cache, true));
    EXPECT_FALSE(CTDirectory::Exists(cache));
    // The file "f" was inside the cache folder, so this path never existed.
    EXPECT_FALSE(CTDirectory::Delete(folder / "f", false));
}

TEST(UtilCTDirectory, AFileIsNoDirectory)
{
    TempFolder folder;
    ASSERT_TRUE(Mirova::CTFile::WriteAllText(folder / "file", "x"));
    EXPECT_FALSE(CTDirectory::Exists(folder / "file"));
    EXPECT_FALSE(CTDirectory::Delete(folder / "file", true));
    // An existing directory counts as success, but a file of that name makes creation fail and has
    // to survive.
    EXPECT_FALSE(CTDirectory::CreateDirectory(folder / "file"));
    EXPECT_TRUE(Mirova::CTFile::Exists(folder / "file"));
}
