// mirova-data, the content author's table tool, run as the author runs it: a table compiled
// into the current folder, a table saved with a byte-order mark, and a repeated id named as the
// game names it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/engine/TempFolder.h"

namespace
{
class DataTool : public ::testing::Test
{
protected:
    void Write(const std::string& name, const std::string& text)
    {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    // Runs "mirova-data ARGS" inside the folder; answers the exit code, stdout and stderr kept.
    int Run(const std::string& args)
    {
        const std::string command = "cd '" + folder.Path().string() + "' && '" + std::string(MIROVA_BIN_DIR) +
                                    "/mirova-data' " + args + " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        out = FileText(folder / "out.txt");
        err = FileText(folder / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempFolder folder;
    std::string out, err;
};

const char* kTitles = "#|Id|TitleName|LocalizationKey\n|1|Rookie|101\n|2|Star|102\n";
}  // namespace

TEST_F(DataTool, CompilesIntoTheCurrentFolderAndReadsBackTheRows)
{
    Write("Title.txt", kTitles);
    ASSERT_EQ(Run("compile Title.txt Title.bytes --table Title"), 0) << err;
    ASSERT_TRUE(std::filesystem::exists(folder / "Title.bytes"));
    ASSERT_EQ(Run("dump --table Title Title.bytes"), 0) << err;
    const std::string fromBytes = out;
    ASSERT_EQ(Run("dump --table Title Title.txt"), 0) << err;
    EXPECT_EQ(out, fromBytes);
    EXPECT_NE(out.find("Rookie"), std::string::npos) << out;

    // A folder part that does not exist yet is made.
    ASSERT_EQ(Run("compile Title.txt out/DataTables/Title.bytes --table Title"), 0) << err;
    EXPECT_EQ(FileText(folder / "out/DataTables/Title.bytes"), FileText(folder / "Title.bytes"));
}

TEST_F(DataTool, ReadsTextFilesThatStartWithAByteOrderMark)
{
    const std::string mark = "\xEF\xBB\xBF";
    Write("Title.txt", mark + kTitles);
    Write("Config.csv", mark + "# comment\n|x|Default.Coin|100\n");
    Write("Dict.csv", mark + "Key|Text\n12|Hello\n");
    EXPECT_EQ(Run("compile Title.txt Title.bytes --table Title"), 0) << err;
    EXPECT_EQ(Run("config Config.csv"), 0) << err;
    EXPECT_NE(out.find("Default.Coin"), std::string::npos) << out;
    EXPECT_EQ(Run("dict Dict.csv"), 0) << err;
    EXPECT_NE(out.find("Hello"), std::string::npos) << out;
}

TEST_F(DataTool, ARepeatedIdIsTheFirstRepeatInFileOrderUnderTheGamesTableName)
{
    Write("Title.txt", "|7|A|1\n|3|B|2\n|7|C|3\n|3|D|4\n");
    EXPECT_EQ(Run("compile Title.txt Title.bytes --table Title"), 1);
    EXPECT_NE(err.find("Already exist '7' in data table 'DRTitle'."), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(folder / "Title.bytes"));
}
