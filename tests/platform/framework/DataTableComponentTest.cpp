/*
 * Tests typed data tables on their own, and the service that creates, finds, destroys and loads
 * them. The direct tests share four rows whose file order differs from both id and score order, so
 * a wrong order shows at once. The load tests write a text or binary file, request it and tick the
 * world; the parser defined here cuts the file into rows and passes each one to a sink, which
 * reports whether the row was accepted. The table exists one frame after the request and its
 * notification follows a frame later. Failed loads are checked for their reason and for leaving no
 * half-filled table behind.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/LoadEvents.h"
#include "platform/framework/ResourceFixture.h"

using namespace Framework;
using TestSupport::Lines;

namespace
{
// True only if the whole text is one integer. from_chars alone would accept "12x" as 12, so the
// end pointer is compared too; empty text fails through ec. On such a trailing character value has
// already been written, so callers must not use it after a false.
bool ToInt(std::string_view text, int& value)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// The test's own row: "id|score|name" as text; id, score, pool index as three bytes.
class DRSample final : public DataRowBase
{
public:
    DRSample() = default;
    // m_Id belongs to the base class, so it cannot stand in the initialiser list and is assigned
    // in the body.
    DRSample(int id, int score, std::string name) : m_Score(score), m_Name(std::move(name)) { m_Id = id; }

    int Score() const { return m_Score; }
    const std::string& Name() const { return m_Name; }

    bool ParseDataRow(std::string_view text) override
    {
        const auto first = text.find('|');
        // Without any '|' first is npos, and first + 1 wraps round to 0; the second search then
        // finds nothing either, and the check below refuses the row.
        const auto second = text.find('|', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos)
            return false;
        // For "10|5|a" the separators are at 2 and 4, so the name is "a", the id text "10" and the
        // score text "5". The name runs to the end of the line and may itself contain '|'.
        m_Name = std::string(text.substr(second + 1));
        // The id is parsed first and the score only if that worked. A refused row may therefore
        // already hold a new name and id, and has to be thrown away by the caller.
        return ToInt(text.substr(0, first), m_Id) &&
               ToInt(text.substr(first + 1, second - first - 1), m_Score);
    }
    bool ParseDataRow(std::span<const std::uint8_t> bytes, std::span<const std::string_view> pool) override
    {
        // The third byte is an index into the pool, so it must be below the pool's size; an empty
        // pool refuses every row.
        if (bytes.size() != 3 || bytes[2] >= pool.size())
            return false;
        m_Id = bytes[0];
        m_Score = bytes[1];
        // The view is copied into the row's own string, so the row does not depend on the pool
        // after parsing.
        m_Name = pool[bytes[2]];
        return true;
    }

private:
    int m_Score = 0;
    std::string m_Name;
};

// Another row type, to show tables are kept apart by type.
class DROther final : public DataRowBase
{
public:
    bool ParseDataRow(std::string_view text) override { return ToInt(text, m_Id); }
    // This type is used with text at most, so the bytes form refuses whatever it is given.
    bool ParseDataRow(std::span<const std::uint8_t>, std::span<const std::string_view>) override { return false; }
};

// Text files: one row per line. Binary files: a first line of comma-separated pool strings,
// then three bytes per row.
DataTableParser LineParser()
{
    DataTableParser parser;
    parser.parseText =
        [](std::string_view text, const DataTableParser::TextRowSink& addRow, std::string& error)
    {
        // Empty lines are skipped rather than refused. The first row that the sink refuses ends
        // the parse, with the error left as the sink set it.
        for (std::string_view line : Lines(text))
            if (!line.empty() && !addRow(line, error))
                return false;
        return true;
    };
    parser.parseBytes = [](std::span<const std::uint8_t> bytes, const DataTableParser::BinaryRowSink& addRow,
                           std::string& error)
    {
        // Starts with one empty string so that back() is valid from the first byte. "A,B" gives
        // two strings, and an empty first line gives a pool of one empty string.
        std::vector<std::string> pool(1);
        std::size_t i = 0;
        for (; i < bytes.size() && bytes[i] != '\n'; ++i)
            if (bytes[i] == ',')
                pool.emplace_back();
            else
                pool.back().push_back(static_cast<char>(bytes[i]));
        // Built only once the pool is complete: growing the vector moves its strings, which would
        // leave earlier views pointing at old storage.
        std::vector<std::string_view> views(pool.begin(), pool.end());
        // The first ++i steps over the newline. Only whole groups of three bytes are passed on, so
        // i stops at the first byte that belongs to no complete row.
        for (++i; i + 3 <= bytes.size(); i += 3)
            if (!addRow(bytes.subspan(i, 3), views, error))
                return false;
        // One or two bytes are left over. The rows before them have already gone to the sink, so
        // the caller has to discard those as well.
        if (i < bytes.size())
        {
            error = "truncated row";
            return false;
        }
        return true;
    };
    return parser;
}

std::vector<int> Ids(const std::vector<const DRSample*>& rows)
{
    std::vector<int> ids;
    for (const DRSample* row : rows)
        ids.push_back(row->Id());
    return ids;
}

class DataTableRead : public ::testing::Test
{
protected:
    DataTableRead()
    {
        // File order deliberately unlike id order and score order.
        for (const DRSample& row :
             {DRSample(30, 2, "c"), DRSample(10, 5, "a"), DRSample(20, 2, "b"), DRSample(40, 9, "d")})
            EXPECT_TRUE(table.AddDataRow(row));
    }
    DataTable<DRSample> table{"", "DRSample"};
};

class DataTableService : public TestSupport::ResourceFixture
{
protected:
    DataTableService()
    {
        tables = services->AddComponent<DataTableComponent>();
        // Only DRSample gets a registered name. Loads find their row type by that name, whereas
        // the typed calls, such as creating a DROther table, work without one.
        tables->RegisterRowType<DRSample>("DRSample");
        tables->SetDataTableParser(LineParser());
        // The empty line in the middle must not turn into a row: a good load gives the ids 30, 10
        // and 20.
        WriteFile("DataTables/Sample.txt", "30|2|c\n10|5|a\n\n20|2|b\n");
    }

    DataTableComponent* tables = nullptr;
};
}  // namespace

TEST_F(DataTableRead, ReadsByIdAndWholeKeepFileOrder)
{
    EXPECT_EQ(table.Count(), 4);
    ASSERT_NE(table.GetDataRow(20), nullptr);
    EXPECT_EQ(table.GetDataRow(20)->Name(), "b");
    EXPECT_EQ(table.GetDataRow(99), nullptr);
    EXPECT_TRUE(table.HasDataRow(40));
    EXPECT_FALSE(table.HasDataRow(0));

    EXPECT_EQ(Ids(table.GetAllDataRows()), (std::vector<int>{30, 10, 20, 40}));
    std::vector<int> iterated;
    for (const DRSample& row : table)
        iterated.push_back(row.Id());
    EXPECT_EQ(iterated, (std::vector<int>{30, 10, 20, 40}));

    // Starts with a row in it, so that appending instead of replacing would show up as a fifth id.
    std::vector<const DRSample*> filled{table.GetDataRow(10)};
    table.GetAllDataRows(filled);
    EXPECT_EQ(Ids(filled), (std::vector<int>{30, 10, 20, 40})) << "the given list is emptied first";
}

TEST_F(DataTableRead, ConditionAndComparisonFormsFollowFileOrder)
{
    // The scores in file order are 2, 5, 2 and 9, so rows 30 and 20 match.
    auto lowScore = [](const DRSample& row) { return row.Score() < 5; };
    ASSERT_NE(table.GetDataRow(lowScore), nullptr);
    EXPECT_EQ(table.GetDataRow(lowScore)->Id(), 30) << "the first match in file order, not the lowest id";
    EXPECT_EQ(table.GetDataRow([](const DRSample& row) { return row.Score() > 100; }), nullptr);

    EXPECT_EQ(Ids(table.GetDataRows(lowScore)), (std::vector<int>{30, 20}));
    std::vector<const DRSample*> filled{table.GetDataRow(40)};
    table.GetDataRows(lowScore, filled);
    EXPECT_EQ(Ids(filled), (std::vector<int>{30, 20}));

    // Sorted by score; the two rows of score 2 keep their file order (30 before 20).
    auto byScore = [](const DRSample& a, const DRSample& b) { return a.Score() < b.Score(); };
    // The same method name takes a condition with one row or a comparison with two; the callable's
    // parameters decide which form is meant.
    EXPECT_EQ(Ids(table.GetDataRows(byScore)), (std::vector<int>{30, 20, 10, 40}));
    EXPECT_EQ(Ids(table.GetAllDataRows()), (std::vector<int>{30, 10, 20, 40}))
        << "sorting leaves the table alone";
}

TEST_F(DataTableRead, ARepeatedIdIsRefusedWithTheReasonAndTheFirstRowStays)
{
    // Kept to compare addresses later: the row must be the same object, not merely one with equal
    // contents.
    const DRSample* first = table.GetDataRow(10);
    std::string error;
    EXPECT_FALSE(table.AddDataRow(DRSample(10, 7, "again"), &error));
    EXPECT_EQ(error, "Already exist '10' in data table 'DRSample'.");
    EXPECT_EQ(table.Count(), 4);
    EXPECT_EQ(table.GetDataRow(10), first);
    EXPECT_EQ(table.GetDataRow(10)->Name(), "a");

    // Rows added later leave earlier pointers valid.
    for (int id = 100; id < 200; ++id)
        ASSERT_TRUE(table.AddDataRow(DRSample(id, 0, "")));
    // A hundred further rows force the storage to grow, yet the row has not moved. Callers may
    // hold row pointers while rows are being added.
    EXPECT_EQ(table.GetDataRow(10), first);
    EXPECT_EQ(first->Name(), "a");
}

TEST_F(DataTableService, TablesAreKeptByRowTypeAndName)
{
    DataTable<DRSample>* main = tables->CreateDataTable<DRSample>();
    DataTable<DRSample>* variant = tables->CreateDataTable<DRSample>("Alt");
    DataTable<DROther>* other = tables->CreateDataTable<DROther>();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(variant, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(variant->FullName(), "DRSample.Alt");
    EXPECT_EQ(tables->GetDataTable<DRSample>(), main);
    EXPECT_EQ(tables->GetDataTable<DRSample>("Alt"), variant);
    EXPECT_EQ(tables->GetDataTable<DROther>(), other);
    // The name "Alt" is taken for DRSample only; a table is found by row type and name together.
    EXPECT_FALSE(tables->HasDataTable<DROther>("Alt"));

    Engine::LogCapture log;
    EXPECT_EQ(tables->CreateDataTable<DRSample>("Alt"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'DRSample.Alt' already exists"));
    EXPECT_EQ(tables->GetDataTable<DRSample>("Alt"), variant);

    // The tables come back in the order they were created, and the refused second "Alt" left no
    // trace.
    EXPECT_EQ(tables->GetAllDataTables(), (std::vector<DataTableBase*>{main, variant, other}));
    EXPECT_TRUE(tables->DestroyDataTable<DRSample>("Alt"));
    EXPECT_FALSE(tables->DestroyDataTable<DRSample>("Alt"));
    EXPECT_FALSE(tables->HasDataTable<DRSample>("Alt"));
    EXPECT_EQ(tables->Count(), 2);
}

TEST_F(DataTableService, RowTypeNamesAreRegisteredOncePerNameAndType)
{
    EXPECT_TRUE(tables->HasRowType("DRSample"));
    EXPECT_FALSE(tables->HasRowType("DROther"));
    EXPECT_TRUE(tables->RegisterRowType<DRSample>("DRSample")) << "the same pair again is harmless";

    Engine::LogCapture log;
    // Both directions are refused: a second type under a known name, and a second name for a known
    // type.
    EXPECT_FALSE(tables->RegisterRowType<DROther>("DRSample"));
    EXPECT_FALSE(tables->RegisterRowType<DRSample>("DRSampleAgain"));
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(tables->GetRowTypeNames(), (std::vector<std::string>{"DRSample"}));
}

TEST_F(DataTableService, ALoadedTableIsAnnouncedInALaterFrameWithItsUserData)
{
    auto succeeded = Listen<LoadDataTableSuccessEventArgs>();
    const TestSupport::ResourceSpy& spy = SpyOnResources();
    int owner = 0;
    tables->LoadDataTable("DRSample", "", "Assets/GameMain/Resources/DataTables/Sample.txt", 100, &owner);
    // The request goes out within the LoadDataTable call itself, before any frame has run.
    ASSERT_EQ(spy.Requests().size(), 1u);
    EXPECT_EQ(spy.Requests()[0].priority, 100);
    EXPECT_EQ(spy.Requests()[0].type, Engine::AssetType::Text);

    Tick(1);  // the asset arrives and is parsed ...
    EXPECT_TRUE(tables->HasDataTable<DRSample>());
    EXPECT_TRUE(succeeded->empty());
    // Remembered so that the notification can be shown to come in a strictly later frame than the
    // table.
    const std::int64_t arrival = Frame();

    Tick(1);  // ... and the news comes a frame later
    ASSERT_EQ(succeeded->size(), 1u);
    const LoadDataTableSuccessEventArgs& e = (*succeeded)[0];
    EXPECT_GT(succeeded.FrameOf(0), arrival);
    EXPECT_TRUE(IsUserData(e.UserData, &owner));
    EXPECT_EQ(e.DataRowType, "DRSample");
    EXPECT_EQ(e.DataTableName, "");
    EXPECT_EQ(e.AssetName, "Assets/GameMain/Resources/DataTables/Sample.txt");
    EXPECT_FLOAT_EQ(e.Duration, static_cast<float>(TestSupport::kFrame)) << "the load took one frame";

    const DataTable<DRSample>* table = tables->GetDataTable<DRSample>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Ids(table->GetAllDataRows()), (std::vector<int>{30, 10, 20}));
}

TEST_F(DataTableService, ABinaryAssetIsReadThroughTheBytesFormUnderItsTableName)
{
    auto succeeded = Listen<LoadDataTableSuccessEventArgs>();
    // The length is given because the data ends in a zero byte, at which a plain C string would
    // stop. The pool is "A", "B"; the row 5, 1, 1 takes the name "B" and the row 6, 2, 0 takes "A"
    // with score 2.
    WriteFile("DataTables/Sample_Alt.bytes", std::string("A,B\n\x05\x01\x01\x06\x02\x00", 10));
    tables->LoadDataTable("DRSample", "Alt", "Assets/GameMain/Resources/DataTables/Sample_Alt.bytes", 100);
    Tick(2);

    ASSERT_EQ(succeeded->size(), 1u);
    EXPECT_EQ((*succeeded)[0].DataTableName, "Alt");
    // The table is filed under "Alt" only, and no unnamed one appears beside it.
    EXPECT_FALSE(tables->HasDataTable<DRSample>());
    const DataTable<DRSample>* table = tables->GetDataTable<DRSample>("Alt");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Count(), 2);
    EXPECT_EQ(table->GetDataRow(5)->Name(), "B");
    EXPECT_EQ(table->GetDataRow(6)->Name(), "A");
    EXPECT_EQ(table->GetDataRow(6)->Score(), 2);
}

TEST_F(DataTableService, EveryFailedLoadIsAnnouncedWithItsReasonAndLeavesNoTable)
{
    const std::string root = "Assets/GameMain/Resources/DataTables/";
    // These files each begin with at least one good row, so a table that was kept after the fault
    // would not be empty and would show in the count.
    WriteFile("DataTables/BadRow.txt", "1|1|a\n2|x|b\n");
    WriteFile("DataTables/Repeated.txt", "1|1|a\n2|2|b\n1|3|c\n");
    // Six bytes: the pool "A", its newline, one whole row and a single byte of the next.
    WriteFile("DataTables/Truncated.bytes", std::string("A\n\x01\x01\x00\x02", 6));
    struct Case
    {
        const char* what;
        std::string rowType;
        std::string asset;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"unknown row type", "DRNothing", root + "Sample.txt", "'DRNothing' is not registered"},
        {"missing asset", "DRSample", root + "Missing.txt", "(AssetError): Can not load this asset"},
        {"row that does not parse", "DRSample", root + "BadRow.txt",
         "Row 2 of data table 'DRSample' does not parse"},
        {"repeated id", "DRSample", root + "Repeated.txt", "Already exist '1' in data table 'DRSample'."},
        {"format fault", "DRSample", root + "Truncated.bytes", "truncated row"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto failed = Listen<LoadDataTableFailureEventArgs>();
        auto succeeded = Listen<LoadDataTableSuccessEventArgs>();
        Engine::LogCapture log;
        int owner = 0;
        tables->LoadDataTable(c.rowType, "", c.asset, 100, &owner);
        // Two frames are enough for the failure to arrive; the third would reveal a repeated
        // notification or a late success.
        Tick(3);

        ASSERT_EQ(failed->size(), 1u);
        const LoadDataTableFailureEventArgs& e = (*failed)[0];
        EXPECT_NE(e.ErrorMessage.find(c.reason), std::string::npos) << e.ErrorMessage;
        EXPECT_TRUE(IsUserData(e.UserData, &owner));
        EXPECT_EQ(e.DataRowType, c.rowType);
        EXPECT_EQ(e.AssetName, c.asset);
        EXPECT_TRUE(succeeded->empty());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.asset));
        // This also keeps the cases apart: a table left over here would make the next DRSample
        // load fail with "already exists" instead of its own reason.
        EXPECT_EQ(tables->Count(), 0);
    }
}

TEST_F(DataTableService, ALoadOverAnExistingTableFailsAndKeepsThatTable)
{
    DataTable<DRSample>* existing = tables->CreateDataTable<DRSample>();
    // Id 1 does not occur in Sample.txt, so the final list of just 1 shows that no row of the file
    // was merged in.
    ASSERT_TRUE(existing->AddDataRow(DRSample(1, 1, "kept")));
    auto failed = Listen<LoadDataTableFailureEventArgs>();
    tables->LoadDataTable("DRSample", "", "Assets/GameMain/Resources/DataTables/Sample.txt", 100);
    Tick(2);

    ASSERT_EQ(failed->size(), 1u);
    EXPECT_NE((*failed)[0].ErrorMessage.find("'DRSample' already exists"), std::string::npos);
    EXPECT_EQ(tables->GetDataTable<DRSample>(), existing);
    EXPECT_EQ(Ids(existing->GetAllDataRows()), (std::vector<int>{1}));
}

TEST_F(DataTableService, ALoadWithoutAParserOrAResourceServiceFailsInALaterFrame)
{
    auto failed = Listen<LoadDataTableFailureEventArgs>();
    tables->SetDataTableParser({});
    tables->LoadDataTable("DRSample", "", "Assets/GameMain/Resources/DataTables/Sample.txt", 100);
    Tick(2);
    ASSERT_EQ(failed->size(), 1u);
    EXPECT_NE((*failed)[0].ErrorMessage.find("No text data-table parser"), std::string::npos);

    // Put back so that the absent resource service is the only cause left for the second failure.
    tables->SetDataTableParser(LineParser());
    world.Destroy(resources);
    // Destruction takes effect at the end of a frame, so the resource service is gone only after
    // this tick.
    Tick(1);
    tables->LoadDataTable("DRSample", "", "Assets/GameMain/Resources/DataTables/Sample.txt", 100);
    EXPECT_EQ(failed->size(), 1u) << "never in the frame of the request";
    // One tick is enough here, as there is no asset to wait for before the failure is announced.
    Tick(1);
    ASSERT_EQ(failed->size(), 2u);
    EXPECT_NE((*failed)[1].ErrorMessage.find("No resource service"), std::string::npos);
    EXPECT_EQ(tables->Count(), 0);
}

TEST_F(DataTableService, ALoadThatOutlivesTheServiceEndsQuietly)
{
    auto succeeded = Listen<LoadDataTableSuccessEventArgs>();
    auto failed = Listen<LoadDataTableFailureEventArgs>();
    // Holds the asset back so that the service is destroyed before it arrives.
    DelayLoads(3);
    tables->LoadDataTable("DRSample", "", "Assets/GameMain/Resources/DataTables/Sample.txt", 100);
    world.Destroy(tables);
    Tick(1);  // the service is gone at the end of this frame, its asset still on the way
    // Runs on past the delay so that the late asset can arrive with its requester gone; neither
    // list may gain an entry from it.
    Tick(3);
    EXPECT_TRUE(succeeded->empty());
    EXPECT_TRUE(failed->empty());
}
