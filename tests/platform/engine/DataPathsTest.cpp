/*
 * Checks how the persistent data folder is chosen, created and judged fit for use. A path set
 * explicitly wins, and an empty one hands the choice to XDG_DATA_HOME and then HOME. Both the set
 * path and the environment belong to the whole process, so the fixture and ScopedEnv undo their
 * changes when a test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/TempFolder.h"

using namespace Engine;

namespace
{
// Sets (or unsets) an environment variable for one test and puts the old value back.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value) : m_Name(name)
    {
        // The old value is copied before the change, because the pointer from getenv may not
        // survive a setenv. If the variable was not set, m_Old stays empty and the destructor
        // unsets it again.
        if (const char* old = std::getenv(name))
            m_Old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { m_Old ? ::setenv(m_Name, m_Old->c_str(), 1) : ::unsetenv(m_Name); }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* m_Name;
    std::optional<std::string> m_Old;
};

class EngineDataPaths : public ::testing::Test
{
protected:
    // Runs before the folder member is destroyed, so the process is not left with a data path
    // inside a test's temp folder.
    ~EngineDataPaths() override { DataPaths::SetPersistentDataPath({}); }
    TempFolder folder;
};
}  // namespace

TEST_F(EngineDataPaths, DataDirWinsAndIsCreatedOnFirstUse)
{
    const auto dataDir = folder / "given" / "data";
    DataPaths::SetPersistentDataPath(dataDir);
    // Setting the path does not touch the disk; the getter makes the folder, along with its
    // missing parent "given".
    EXPECT_FALSE(std::filesystem::exists(dataDir));
    EXPECT_EQ(DataPaths::GetPersistentDataPath(), dataDir);
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));
}

TEST_F(EngineDataPaths, DefaultComesFromXdgDataHomeThenHome)
{
    const std::string xdg = (folder / "xdg").string();
    const std::string home = (folder / "home").string();
    ScopedEnv homeEnv("HOME", home.c_str());
    {
        ScopedEnv xdgEnv("XDG_DATA_HOME", xdg.c_str());
        DataPaths::SetPersistentDataPath({});
        EXPECT_EQ(DataPaths::GetPersistentDataPath(), folder / "xdg" / "mirova");
    }
    // An unset variable and a relative path must both fall through to HOME. The cast gives the two
    // list entries one type, which a bare nullptr beside a string literal would not.
    for (const char* xdgValue : {static_cast<const char*>(nullptr), "relative/is/ignored"})
    {
        ScopedEnv xdgEnv("XDG_DATA_HOME", xdgValue);
        DataPaths::SetPersistentDataPath({});
        EXPECT_EQ(DataPaths::GetPersistentDataPath(), folder / "home" / ".local" / "share" / "mirova");
        EXPECT_TRUE(std::filesystem::is_directory(folder / "home" / ".local" / "share" / "mirova"));
    }
}

TEST_F(EngineDataPaths, TheStartCheckNamesTheFolderAndWhyItCannotBeUsed)
{
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is checked.
    ASSERT_TRUE(std::ofstream(folder / "file") << "x");
    DataPaths::SetPersistentDataPath(folder / "file");
    EXPECT_EQ(DataPaths::CheckPersistentDataPath(),
              "cannot use the data folder '" + (folder / "file").string() + "': it is a file, not a folder");

    // The stores' saves and their previous copies must be readable.
    for (const char* save : {"settings.json", "settings.json.bak", "prefs.json", "prefs.json.bak"})
    {
        SCOPED_TRACE(save);
        const auto data = folder / save;  // a folder of its own per case
        // A folder with the save's name exists but is no regular file, which fails for root too,
        // unlike a permission bit.
        std::filesystem::create_directories(data / save);
        DataPaths::SetPersistentDataPath(data);
        EXPECT_EQ(DataPaths::CheckPersistentDataPath(), "cannot use the data folder '" + data.string() +
                                                            "': " + save +
                                                            " in it cannot be read: not a regular file");
    }

    const auto fresh = folder / "fresh" / "data";
    DataPaths::SetPersistentDataPath(fresh);
    Engine::LogCapture capture;
    // An empty answer means usable, and the check itself makes the missing folder.
    EXPECT_EQ(DataPaths::CheckPersistentDataPath(), "");
    EXPECT_TRUE(std::filesystem::is_directory(fresh));
    EXPECT_EQ(DataPaths::GetPersistentDataPath(), fresh);
    EXPECT_TRUE(capture.Entries().empty());
}
