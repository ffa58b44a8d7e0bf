/*
 * Checks the shipped tables and the built resource tree against each other. The first test goes
 * through the row types, parses a table's text, sends the rows through the binary form and back,
 * and compares both that result and the compiled copy with the text as JSON. The second expects no
 * problems from the built tree, then damages a temporary copy, so the tree itself stays as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../platform/engine/TempFolder.h"
#include "data/ContentCheck.h"
#include "data/DataRowJson.h"
#include "data/DataRowTypes.h"
#include "data/DataTableFormat.h"
#include "platform/engine/FileSystem.h"

using namespace Mirova;

namespace
{
const std::filesystem::path kContent = MIROVA_CONTENT_DIR;
const std::filesystem::path kResources = MIROVA_RESOURCES_DIR;
}  // namespace

// Every shipped table reads the same from its text and from its binary form.
TEST(DataShippedContent, EveryTableRoundTripsTextToBinaryToRows)
{
    // An ASSERT inside the lambda leaves just that call, so after one bad table the others still
    // run and are counted.
    int tables = 0;
    ForEachTableRowType([&]<class Row>() {
        ++tables;
        SCOPED_TRACE(Row::kTableName);
        auto text = Engine::FileSystem::ReadAllText(kContent / "DataTables" / (std::string(Row::kTableName) + ".txt"));
        ASSERT_TRUE(text.has_value());
        std::vector<Row> rows, back, built;
        std::string error;
        ASSERT_TRUE(DataTableFormat::ParseText(*text, rows, error)) << error;
        EXPECT_FALSE(rows.empty());
        std::string bytes = DataTableFormat::WriteBinary(rows);
        ASSERT_TRUE(DataTableFormat::ParseBinary(DataTableFormat::AsBytes(bytes), back, error)) << error;
        EXPECT_EQ(RowsToJson(back), RowsToJson(rows));
        // The build's compiled copy is the same table.
        auto compiled =
            Engine::FileSystem::ReadAllText(kResources / "DataTables" / (std::string(Row::kTableName) + ".bytes"));
        ASSERT_TRUE(compiled.has_value());
        ASSERT_TRUE(DataTableFormat::ParseBinary(DataTableFormat::AsBytes(*compiled), built, error)) << error;
        EXPECT_EQ(RowsToJson(built), RowsToJson(rows));
    });
    EXPECT_EQ(tables, 22);
}

TEST(DataContentCheck, TheBuiltTreeIsSoundAndABrokenReferenceIsCaught)
{
    std::vector<std::string> problems = ContentCheck::Run(kResources);
    for (const std::string& p : problems)
        ADD_FAILURE() << p;

    TempFolder copy;
    std::filesystem::copy(kResources, copy.Path(), std::filesystem::copy_options::recursive);
    // A piece that belongs to an item nobody can own.
    std::filesystem::remove(copy / "DataTables/BodyParts.bytes");
    // The leading newline keeps the row on its own line even when the file does not end in one.
    std::ofstream(copy / "DataTables/BodyParts.txt", std::ios::app) << "\n|9990|2|1|top_beach_99|False|icon_top_beach_99|False|777|0|False|True|\n";
    problems = ContentCheck::Run(copy.Path());
    bool caught = std::any_of(problems.begin(), problems.end(), [](const std::string& p) {
        // Both ids must stand in one message, so an unrelated complaint does not count.
        return p.find("9990") != std::string::npos && p.find("777") != std::string::npos;
    });
    EXPECT_TRUE(caught) << "problems: " << problems.size();
}
