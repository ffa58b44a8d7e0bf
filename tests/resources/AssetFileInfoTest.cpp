/*
 * Checks how a content file's path is split into name, id, kind and bundle names, and that the
 * build tool turns a folder of such files into a table the game reads back. The path tests work on
 * strings alone and need no files. The tool tests fill a temporary content folder, run
 * mirova-assets as a child process and judge it by its exit code, its stderr and the XML it
 * leaves. The provider and the table are shared by the whole process, so the fixture resets them
 * before and after each of its tests.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/TempFolder.h"
#include "resources/AssetFileInfo.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"

using namespace Mirova;

namespace
{

// What one path must split into. An id of -1 means none; resourceDir is relative to
// Assets/GameMain/Resources and is empty for a file at its top or outside it.
struct NamingCase
{
    const char* path;
    const char* notes;
    int id;
    AssetExtension extension;
    bool dynamic;
    const char* resourceDir;
    const char* singleBundle;
};

}  // namespace

TEST(ResourcesAssetFileInfo, NamesSplitIntoNotesIdExtensionFolderAndBundles)
{
    const auto none = AssetExtension::none;
    // For "UI/UIForms/MainForm#10001.prefab" the notes are the text before "#", the id is the
    // number after it, and the single bundle name is folder and name with each slash turned into
    // "_". A doubled slash therefore gives two: "Art//Deep" becomes "Art__Deep". The id must be
    // plain digits that fit an int, so "-3", " 3", "12a" and 99999999999 count as no id. A dynamic
    // asset needs an id, a place under Resources and a kind other than meta.
    const NamingCase cases[] = {
        {"Assets/GameMain/Resources/UI/UIForms/MainForm#10001.prefab", "MainForm", 10001,
         AssetExtension::prefab, true, "UI/UIForms", "UI_UIForms_MainForm#10001"},
        {"Assets\\GameMain\\Resources\\Sounds\\Click#30001.WAV", "Click", 30001, AssetExtension::wav, true,
         "Sounds", "Sounds_Click#30001"},
        {"Assets/GameMain/Resources/Logo#7.png", "Logo", 7, AssetExtension::png, true, "", "Logo#7"},
        {"Assets/GameMain/Resources/Art/#12.png", "", 12, AssetExtension::png, true, "Art", "Art_#12"},
        {"Assets/GameMain/Resources//Art//Deep/A#0.jpg", "A", 0, AssetExtension::jpg, true, "Art//Deep",
         "Art__Deep_A#0"},
        // A kind the enumeration does not know still has an id.
        {"Assets/GameMain/Resources/Scenes/Catwalk#50001.scene", "Catwalk", 50001, none, true, "Scenes",
         "Scenes_Catwalk#50001"},
        // Side files are never assets, id or not.
        {"Assets/GameMain/Resources/Prefabs/Road#5.meta", "Road", 5, AssetExtension::meta, false, "Prefabs",
         "Prefabs_Road#5"},
        // No "#", or no integer after it: no id.
        {"Assets/GameMain/Resources/DataTables/Theme.txt", "Theme", -1, AssetExtension::txt, false,
         "DataTables", "DataTables_Theme"},
        {"Assets/GameMain/Resources/Art/Logo#.png", "Logo", -1, AssetExtension::png, false, "Art",
         "Art_Logo#"},
        {"Assets/GameMain/Resources/Art/Logo#12a.png", "Logo", -1, AssetExtension::png, false, "Art",
         "Art_Logo#12a"},
        {"Assets/GameMain/Resources/Art/Logo#-3.png", "Logo", -1, AssetExtension::png, false, "Art",
         "Art_Logo#-3"},
        {"Assets/GameMain/Resources/Art/Logo# 3.png", "Logo", -1, AssetExtension::png, false, "Art",
         "Art_Logo# 3"},
        {"Assets/GameMain/Resources/Art/Logo#99999999999.png", "Logo", -1, AssetExtension::png, false, "Art",
         "Art_Logo#99999999999"},
        // Only the first "#" separates the notes.
        {"Assets/GameMain/Resources/Art/Big#Logo#7.png", "Big", -1, AssetExtension::png, false, "Art",
         "Art_Big#Logo#7"},
        // Outside the resources folder a file has an id but is no dynamic asset.
        {"Assets/GameMain/Other/Logo#7.png", "Logo", 7, AssetExtension::png, false, "", "Logo#7"},
        {"Assets/GameMain/ResourcesX/Logo#7.png", "Logo", 7, AssetExtension::png, false, "", "Logo#7"},
    };
    for (const NamingCase& c : cases)
    {
        const AssetFileInfo info(c.path);
        SCOPED_TRACE(c.path);
        EXPECT_EQ(info.Notes(), c.notes);
        EXPECT_EQ(info.AssetID(), c.id);
        EXPECT_EQ(info.Extension(), c.extension);
        EXPECT_EQ(info.IsDynamicAsset(), c.dynamic);
        EXPECT_EQ(info.ResourceDir(), c.resourceDir);
        EXPECT_EQ(info.SingleBundleName(), c.singleBundle);
        // Separators are unified when the path is taken in, which is why the row written with
        // backslashes splits like the others.
        EXPECT_EQ(info.Path().find('\\'), std::string::npos);
    }
}

TEST(ResourcesAssetFileInfo, NameAndExtensionComeFromTheLastDotOfTheLastSegment)
{
    // The dot in the folder name "Prefabs.v2" must not be taken for an extension. Cutting at the
    // last dot leaves "Player#20001.prefab", and the text after "#" is then "20001.prefab", which
    // is no integer, so a side file has no id of its own.
    const AssetFileInfo meta("Assets/GameMain/Resources/Prefabs.v2/Player#20001.prefab.meta");
    EXPECT_EQ(meta.FileName(), "Player#20001.prefab.meta");
    EXPECT_EQ(meta.NameWithoutExtension(), "Player#20001.prefab");
    EXPECT_TRUE(meta.IsMeta());
    EXPECT_FALSE(meta.HasAssetID());
    EXPECT_EQ(meta.GroupBundleName(), "Prefabs.v2");

    // A leading dot belongs to the name, so a hidden file has no extension.
    const AssetFileInfo hidden("Assets/GameMain/Resources/Art/.keep");
    EXPECT_EQ(hidden.NameWithoutExtension(), ".keep");
    EXPECT_EQ(hidden.ExtensionText(), "");

    // Without a dot the digits run to the end of the name. The missing extension gives the kind
    // none but does not stop the file from being a dynamic asset.
    const AssetFileInfo bare("Assets/GameMain/Resources/Data/Blob#9");
    EXPECT_EQ(bare.AssetID(), 9);
    EXPECT_EQ(bare.Extension(), AssetExtension::none);
    EXPECT_TRUE(bare.IsDynamicAsset());
}

// ---- mirova-assets: the build step that writes Configs/AssetTable.xml ----

namespace
{

// Runs the real tool on a content folder of its own. GoogleTest builds a new fixture for each
// test, so files do not carry over from one test to the next.
class ResourcesAssetTableBuild : public ::testing::Test
{
protected:
    void SetUp() override { ResetTable(); }
    void TearDown() override { ResetTable(); }
    // Drops the provider and the table together, so that no test reads rows another one loaded
    // through Init.
    static void ResetTable()
    {
        AssetTableXMLProvider::ResetForTests();
        AssetTable::DestroyInstance();
    }

    // Writes a file below the content folder and creates its parent folders. The tool goes by file
    // names here, so the text is only a filler.
    void AddFile(const std::string& relative, const std::string& text = "x")
    {
        const auto path = m_Content / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the tool starts.
        std::ofstream(path) << text;
    }

    // Runs the tool; answers its exit code and keeps its stderr in m_Stderr.
    int Run(const std::string& mode, const std::filesystem::path& xml)
    {
        const auto errors = m_Work / "stderr.txt";
        // The single quotes keep spaces and other shell characters in the paths intact. Normal
        // output is thrown away; stderr goes to a file beside the content folder, not inside it,
        // so the tool does not meet it while scanning.
        const std::string command = "'" + std::string(MIROVA_BIN_DIR) + "/mirova-assets' " + mode + " '" +
                                    m_Content.string() + "' '" + xml.string() + "' >/dev/null 2>'" +
                                    errors.string() + "'";
        // std::system answers a wait status, not an exit code, so it has to be unpacked. A command
        // that did not end normally gives -1, which matches no code the tests expect.
        const int status = std::system(command.c_str());
        m_Stderr = FileText(errors);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Must stay ahead of m_Content and m_Table: members are initialised in order of declaration,
    // and both paths are built from this folder.
    TempFolder m_Work;
    std::filesystem::path m_Content = m_Work / "content";
    // The "out/Configs" folder does not exist at the start, so the tool has to create it for the
    // first table.
    std::filesystem::path m_Table = m_Work / "out/Configs/AssetTable.xml";
    std::string m_Stderr;
};

}  // namespace

TEST_F(ResourcesAssetTableBuild, TableOfTheIdsInFileNamesReadsBackThroughTheXMLProvider)
{
    AddFile("UI/UIForms/MainForm#10001.prefab");
    AddFile("Prefabs/Player#20001.prefab");
    AddFile("Prefabs/Player#20001.prefab.meta");  // side file: skipped, not a bad id
    AddFile("Sounds/Click#3.WAV");
    AddFile("Logo#7.png");
    AddFile("DataTables/Theme.txt");  // no id: not in the table
    // Its id 3 is also that of Click#3.WAV: if the tool looked into hidden folders, the run would
    // fail on a duplicate.
    AddFile(".cache/Stale#3.png");    // hidden folders are not content

    ASSERT_EQ(Run("table", m_Table), 0) << m_Stderr;
    const std::string xml = FileText(m_Table);
    // Sorted by id, so the file is the same on every build.
    EXPECT_LT(xml.find("AID=\"3\""), xml.find("AID=\"7\""));
    // The order is by number. Sorted as text, "10001" would come before "3" and "7".
    EXPECT_LT(xml.find("AID=\"7\""), xml.find("AID=\"10001\""));
    EXPECT_LT(xml.find("AID=\"10001\""), xml.find("AID=\"20001\""));
    // The second run writes over an existing table and must produce exactly the same text.
    ASSERT_EQ(Run("table", m_Table), 0);
    EXPECT_EQ(FileText(m_Table), xml);
    // The table names the kind ("wav"), the file keeps its spelling ("Click#3.WAV"): the check
    // finds it as the game's resolver does.
    EXPECT_EQ(Run("check", m_Table), 0) << m_Stderr;

    // The capture has to exist before Init, so that a complaint made while parsing is caught.
    Engine::LogCapture log;
    AssetTableXMLProvider::Init(xml);
    EXPECT_TRUE(log.Entries().empty());
    // Four files remain once the side file, the one without an id and the hidden one are left out:
    // ids 3, 7, 10001 and 20001.
    EXPECT_EQ(AssetTableXMLProvider::Instance()->CountOfAssetInfo(), 4);
    auto& table = AssetTable::Instance();

    const auto form = table.AssetInfoByAssetID(10001);
    ASSERT_TRUE(form.has_value());
    // Project paths are what the resource service loads: they start at "Assets/".
    EXPECT_EQ(form->ProjectPath(), "Assets/GameMain/Resources/UI/UIForms/MainForm#10001.prefab");
    EXPECT_EQ(form->BundleName(), "UI_UIForms");
    // The GUID is 32 lower-case hex digits without dashes, and it differs between two assets.
    EXPECT_EQ(form->GUID().size(), 32u);
    EXPECT_EQ(form->GUID().find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(form->GUID(), table.AssetInfoByAssetID(20001)->GUID());

    // The extension comes from the kind in the table, so the path ends in ".wav" although the file
    // on disk ends in ".WAV".
    EXPECT_EQ(table.AssetInfoByAssetID(3)->ProjectPath(), "Assets/GameMain/Resources/Sounds/Click#3.wav");
    EXPECT_EQ(table.AssetInfoByAssetID(7)->ProjectPath(), "Assets/GameMain/Resources/Logo#7.png");
    // -1 is the value for "no id" and must not find a row.
    EXPECT_FALSE(table.AssetInfoByAssetID(-1).has_value());
}

TEST_F(ResourcesAssetTableBuild, FolderWithoutIdsGivesAValidEmptyTable)
{
    AddFile("DataTables/Theme.txt");
    ASSERT_EQ(Run("table", m_Table), 0) << m_Stderr;
    Engine::LogCapture log;
    // No ids is a valid result, not an error: the tool exits with 0 and the empty table loads
    // without a log entry.
    AssetTableXMLProvider::Init(FileText(m_Table));
    EXPECT_EQ(AssetTableXMLProvider::Instance()->CountOfAssetInfo(), 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourcesAssetTableBuild, DuplicateOrUnreadableIdsFailTheBuildAndLeaveNoTable)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* message;
    };
    // An id must be unique over the whole content, whatever the folder or kind, and the message
    // names both files. The second row shows that a "#" followed by something other than a number
    // stops the build, where AssetFileInfo would simply report no id; the sound file beside it
    // does not save the table.
    const Case cases[] = {
        {"Art/A#5.png", "Sounds/B#5.wav",
         "error: asset id 5 is used by both 'Art/A#5.png' and 'Sounds/B#5.wav'"},
        {"Art/A#5.png", "Art/Bad#five.png", "error: 'Art/Bad#five.png': the text after '#'"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.second);
        // Clears the files of the case before, whose ids would otherwise mix with this one's.
        std::filesystem::remove_all(m_Content);
        AddFile(c.first);
        AddFile(c.second);
        // A table left from an earlier, sound build must not survive a failed one.
        std::filesystem::create_directories(m_Table.parent_path());
        std::ofstream(m_Table) << "<AssetTable/>";
        EXPECT_EQ(Run("table", m_Table), 1);
        EXPECT_NE(m_Stderr.find(c.message), std::string::npos) << m_Stderr;
        EXPECT_FALSE(std::filesystem::exists(m_Table));
    }
}

TEST_F(ResourcesAssetTableBuild, CheckAcceptsATableWhoseRowsNameFilesAndRejectsOneThatDoesNot)
{
    AddFile("Prefabs/Player#20001.prefab");
    AddFile("Art/Logo.png");
    const auto handTable = m_Work / "AssetTable.xml";
    // A row is matched by folder, name and extension, the extension in any letter case: "PNG"
    // finds Logo.png. That file carries no id in its name, so the check does not demand one.
    std::ofstream(handTable) << R"(<AssetTable><AssetInfos>
        <AssetInfo AID="20001" NWE="Player#20001" RPA="Prefabs" EXT="prefab"/>
        <AssetInfo AID="40001" NWE="Logo" RPA="Art" EXT="PNG"/>
      </AssetInfos></AssetTable>)";
    EXPECT_EQ(Run("check", handTable), 0) << m_Stderr;

    // Now row 2 names a file that is gone. Rows are counted from 1.
    std::filesystem::remove(m_Content / "Art/Logo.png");
    EXPECT_EQ(Run("check", handTable), 1);
    EXPECT_NE(m_Stderr.find("error: row 2: asset 40001 names 'Art/Logo.png'"), std::string::npos) << m_Stderr;

    // Opening the stream again empties the old table. The three rows name a file that exists, so
    // only the ids can be at fault: row 2 repeats row 1, and "0042" is refused for its leading
    // zeros. Both messages come from one run, so the check goes on after its first error.
    std::ofstream(handTable) << R"(<AssetTable><AssetInfos>
        <AssetInfo AID="20001" NWE="Player#20001" RPA="Prefabs" EXT="prefab"/>
        <AssetInfo AID="20001" NWE="Player#20001" RPA="Prefabs" EXT="prefab"/>
        <AssetInfo AID="0042" NWE="Player#20001" RPA="Prefabs" EXT="prefab"/>
      </AssetInfos></AssetTable>)";
    EXPECT_EQ(Run("check", handTable), 1);
    EXPECT_NE(m_Stderr.find("error: row 2: asset id 20001 repeats row 1"), std::string::npos) << m_Stderr;
    EXPECT_NE(m_Stderr.find("error: row 3: AID=\"0042\""), std::string::npos) << m_Stderr;

    // Well-formed XML with the wrong root element is an error, not an empty table.
    std::ofstream(handTable) << "<AssetInfos/>";
    EXPECT_EQ(Run("check", handTable), 1);
}
