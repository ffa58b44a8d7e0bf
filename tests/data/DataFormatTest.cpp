/*
 * Checks how tables, configuration entries and dictionaries are read from text and from bytes, and
 * that bad input is refused with a message naming the fault. Two small row types are declared here
 * so that a row can be written by hand beside the values expected from it. The parsers fill a
 * vector owned by the caller and put their message in an error string, so a test parses once and
 * then looks at both. Some tests also feed the same input to the game's data table, or write rows
 * back to bytes, to show that the two paths agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ConfigFormat.h"
#include "data/DataRow.h"
#include "data/DataTableFormat.h"
#include "data/rows/DRBodyParts.h"
#include "platform/framework/DataTable.h"

using namespace Mirova;

namespace
{
// Each C entry gives a column's type and field name, in file order. The id is not listed: in text
// it follows the empty column zero, so in |7|3|Forest|42 the id is 7 and Level is 3. In binary the
// id is the first value of the row.
#define TEST_PLACE_COLUMNS(C) C(int, Level) C(std::string, Name) C(std::string, Code)
class DRPlace final : public DataRow<DRPlace>
{
public:
    MIROVA_DATA_ROW(DRPlace, "Place", TEST_PLACE_COLUMNS)
};

// Covers the encodings that DRPlace lacks: float, bool and a list of ints. The order matters,
// because the hand-written byte row in the round-trip test follows it field by field.
#define TEST_MIXED_COLUMNS(C) C(float, Speed) C(bool, Loop) C(std::vector<int>, Steps) C(std::string, Label)
class DRMixed final : public DataRow<DRMixed>
{
public:
    MIROVA_DATA_ROW(DRMixed, "Mixed", TEST_MIXED_COLUMNS)
};

// Takes ints so that values such as 0xFF can be listed without a narrowing error, and cuts each to
// one byte. Zero bytes survive because the string grows by push_back and is not built from a C
// string.
std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// A binary table of the given rows (each already encoded) over the given pool.
std::string BinaryTable(const std::vector<std::string>& rows, const std::vector<std::string>& pool)
{
    // The rows are passed on as raw bytes, so a test can hand over a row that is cut short or
    // points past the pool, and leave it to the parser to refuse it.
    return DataTableFormat::detail::AssembleBinary(rows, pool);
}
}  // namespace

TEST(DataTextTable, ColumnsSplitAtBarsLoseQuotesAndSkipColumnZero)
{
    // The same row twice, bare and with every column in quotes. Code must stay the string 42
    // although it looks like a number, since the column type decides how the text is read.
    for (const char* line : {"|7|3|Forest|42", "\"\"|\"7\"|\"3\"|\"Forest\"|\"42\""})
    {
        std::vector<DRPlace> rows;
        std::string error;
        ASSERT_TRUE(DataTableFormat::ParseText(line, rows, error)) << error;
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Id(), 7);
        EXPECT_EQ(rows[0].Level, 3);
        EXPECT_EQ(rows[0].Name, "Forest");
        EXPECT_EQ(rows[0].Code, "42");
    }
}

TEST(DataTextTable, CommentsEmptyLinesAndLineEndsMakeNoRows)
{
    std::vector<DRPlace> rows;
    std::string error;
    // The text mixes CRLF, a lone CR and LF, and the last row has no line end at all. The row with
    // id 9 sits behind a # and must vanish, which leaves ids 1, 2 and 3.
    ASSERT_TRUE(DataTableFormat::ParseText("#|Id|Level|Name|Code\r\n\r\n|1|1|A|x\r|2|2|B|y\n\n#|9|9|C|z\n|3|3|C|z",
                                           rows, error))
        << error;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].Name, "C");
}

TEST(DataTextTable, EveryFaultFailsTheWholeTableAndSaysWhere)
{
    struct Case
    {
        const char* text;
        const char* fragment;
    };
    // In order: a value that is not an int, a repeated id, a row that stops before its last
    // column, and an id that is not a number. In the first two a good row comes before the bad
    // one, so a parser that stored rows as it went would be caught.
    for (Case c : {Case{"|1|1|A|x\n|2|abc|B|y", "column 'Level' has 'abc'"},
                   Case{"|1|1|A|x\n|1|2|B|y", "Already exist '1' in data table 'DRPlace'."},
                   Case{"|1|1|A", "column 'Code' is missing"}, Case{"|x|1|A|b", "'Id'"}})
    {
        // Starts with one row in the vector, so the size check below shows that a failed parse
        // neither adds rows nor clears what the caller already had.
        std::vector<DRPlace> rows{DRPlace{}};
        std::string error;
        EXPECT_FALSE(DataTableFormat::ParseText(c.text, rows, error)) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(rows.size(), 1u) << "nothing is partly kept";
    }
}

// The content tools read tables through ParseText/ParseBinary, the game through the
// data-table service's row sink: a fault must read the same in both.
TEST(DataTable, TheToolsAndTheGameNameTheSameRepeatedIdAndTable)
{
    // The ids in file order and the repeat named: the first row whose id an earlier row has,
    // not the smallest repeated id.
    struct Case
    {
        std::vector<int> ids;
        int repeated;
    };
    // In 9, 5, 9, 5 the third row repeats 9 before the fourth repeats 5, so 9 is named although 5
    // is smaller. In 2, 3, 1, 3, 2 the 3 comes round again first. A check on sorted ids would name
    // 5 and 2 instead.
    const Case cases[] = {{{9, 5, 9, 5}, 9}, {{2, 3, 1, 3, 2}, 3}};
    for (const Case& c : cases)
    {
        std::string text;
        std::vector<std::string> rowBytes;
        for (int id : c.ids)
        {
            text += "|" + std::to_string(id) + "|1|A|B\n";
            // The same row as the text above: the id, Level 1, then pool index 0 for A and 1 for
            // B. The id fits in a single byte because it is below 128.
            rowBytes.push_back(Bytes({id, 0x01, 0x00, 0x01}));
        }
        const std::string binary = BinaryTable(rowBytes, {"A", "B"});

        std::string toolText, toolBinary, gameText, gameBinary;
        std::vector<DRPlace> rows;
        EXPECT_FALSE(DataTableFormat::ParseText(text, rows, toolText));
        EXPECT_FALSE(DataTableFormat::ParseBinary(DataTableFormat::AsBytes(binary), rows, toolBinary));
        // Each form gets its own table, since ids added from the text would otherwise count as
        // repeats when the binary rows arrive. The table name is empty, so the message holds just
        // the row type's name.
        Framework::DataTable<DRPlace> textTable("", DRPlace::kRowTypeName),
            binaryTable("", DRPlace::kRowTypeName);
        // The splitter hands over one row at a time, and the table itself finds the repeat as it
        // adds the row. The reason it writes into why has to come out in gameText unchanged for
        // the comparison below to hold.
        EXPECT_FALSE(DataTableFormat::SplitText(
            text,
            [&](std::string_view row, std::string& why) { return textTable.AddDataRowFromText(row, why); },
            gameText));
        EXPECT_FALSE(DataTableFormat::SplitBinary(
            DataTableFormat::AsBytes(binary),
            [&](std::span<const std::uint8_t> row, std::span<const std::string_view> pool, std::string& why)
            { return binaryTable.AddDataRowFromBytes(row, pool, why); },
            gameBinary));
        const std::string expected =
            "Already exist '" + std::to_string(c.repeated) + "' in data table 'DRPlace'.";
        EXPECT_EQ(toolText, expected);
        EXPECT_EQ(toolBinary, expected);
        EXPECT_EQ(gameText, expected);
        EXPECT_EQ(gameBinary, expected);
    }

    // A repeat before a row that does not parse: the repeat, as the game stops there.
    std::string tool, game;
    std::vector<DRPlace> rows;
    // The third row has x where Level needs an int. A parser that read all rows first and looked
    // for repeats afterwards would report that fault and disagree with the game.
    const std::string repeatThenFault = "|4|1|A|B\n|4|1|A|B\n|6|x|A|B\n";
    EXPECT_FALSE(DataTableFormat::ParseText(repeatThenFault, rows, tool));
    Framework::DataTable<DRPlace> table("", DRPlace::kRowTypeName);
    EXPECT_FALSE(DataTableFormat::SplitText(
        repeatThenFault,
        [&](std::string_view row, std::string& why) { return table.AddDataRowFromText(row, why); }, game));
    EXPECT_EQ(tool, "Already exist '4' in data table 'DRPlace'.");
    EXPECT_EQ(game, tool);
}

// Editors on some systems start a text file with a UTF-8 byte-order mark; the first line
// (a comment, a header or a row) is read as if it were not there.
TEST(DataTextFormats, ALeadingByteOrderMarkIsSkipped)
{
    const std::string mark = "\xEF\xBB\xBF";
    // The mark is put once before a comment and once before a row. If it were left in place, the #
    // would no longer be the first character of its line, and the row's column zero would not be
    // empty.
    for (const std::string table : {"#|Id|Level|Name|Code\n|1|2|A|B\n", "|1|2|A|B\n"})
    {
        std::vector<DRPlace> rows;
        std::string error;
        ASSERT_TRUE(DataTableFormat::ParseText(mark + table, rows, error)) << error;
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Id(), 1);
    }
    for (const std::string config : {"# a comment\n|x|Default.Coin|100\n", "|x|Default.Coin|100\n"})
    {
        std::vector<Framework::ConfigEntry> entries;
        std::string error;
        ASSERT_TRUE(ConfigFormat::ParseText(mark + config, entries, error)) << error;
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].name, "Default.Coin");
    }
    std::vector<std::pair<std::string, std::string>> entries;
    std::string error;
    ASSERT_TRUE(ConfigFormat::ParseDictionary(mark + "Key|Text\n12|Hello\n", entries, error)) << error;
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::string>>{{"12", "Hello"}}));
    // Only at the very front: elsewhere the bytes are text like any other.
    std::vector<Framework::ConfigEntry> config;
    // The closing mark has to stay in the value, so the stored string is the letter a followed by
    // the three mark bytes.
    ASSERT_TRUE(ConfigFormat::ParseText(mark + "|x|Name|a" + mark, config, error)) << error;
    EXPECT_EQ(config.at(0).stringValue, "a" + mark);
}

TEST(DataTextTable, ColumnEncodings)
{
    std::vector<DRMixed> rows;
    std::string error;
    // Spaces around a number are ignored and bools are read in any of the letter cases tried here.
    // In the second row the two bars at the end leave Steps and Label empty, which gives an empty
    // list and an empty string and is no fault.
    ASSERT_TRUE(DataTableFormat::ParseText("|4| 1.5 |TRUE|1,2,3|hi\n|5|-2|false||", rows, error)) << error;
    EXPECT_FLOAT_EQ(rows[0].Speed, 1.5f);
    EXPECT_TRUE(rows[0].Loop);
    EXPECT_EQ(rows[0].Steps, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(rows[1].Loop);
    EXPECT_TRUE(rows[1].Steps.empty());
    EXPECT_EQ(rows[1].Label, "");
    // An unknown word for a bool is a fault and does not count as false. The same goes for the gap
    // in 1,,2, which is neither skipped nor read as zero.
    EXPECT_FALSE(DataTableFormat::ParseText("|4|1.5|yes|1|x", rows, error));
    EXPECT_FALSE(DataTableFormat::ParseText("|4|1.5|True|1,,2|x", rows, error));
}

TEST(DataSevenBitInt, KnownEncodingsAndTheFiveByteLimit)
{
    struct Case
    {
        int value;
        std::string bytes;
    };
    // Each byte carries seven bits, lowest first, and its top bit says that more follow. 300 has
    // low bits 0x2C, written as 0xAC, and 300 >> 7 leaves 2. -1 is taken as 32 set bits: four full
    // bytes carry 28 of them and 0x0F the last four.
    for (const Case& c : {Case{300, Bytes({0xAC, 0x02})}, Case{127, Bytes({0x7F})}, Case{128, Bytes({0x80, 0x01})},
                          Case{-1, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})}, Case{0, Bytes({0x00})}})
    {
        std::string out;
        DataCodec::Write7BitInt(out, c.value);
        EXPECT_EQ(out, c.bytes) << c.value;
        DataCodec::ByteReader reader(DataTableFormat::AsBytes(c.bytes));
        std::int32_t back = 0;
        ASSERT_TRUE(reader.Read7BitInt(back));
        EXPECT_EQ(back, c.value);
    }
    // Five bytes already hold 35 bits, enough for an int of 32. A fifth byte that still announces
    // another one must therefore end the read with a failure.
    std::string six = Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01});
    DataCodec::ByteReader reader(DataTableFormat::AsBytes(six));
    std::int32_t value;
    EXPECT_FALSE(reader.Read7BitInt(value));
}

TEST(DataBinaryTable, RowsReadStringsFromThePool)
{
    // The bytes are id 5, Level 1, Name at pool index 1 and Code at index 0. The indexes run
    // against the pool order, so a reader that took strings in sequence would swap A and B.
    std::string table = BinaryTable({Bytes({0x05, 0x01, 0x01, 0x00})}, {"A", "B"});
    std::vector<DRPlace> rows;
    std::string error;
    ASSERT_TRUE(DataTableFormat::ParseBinary(DataTableFormat::AsBytes(table), rows, error)) << error;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id(), 5);
    EXPECT_EQ(rows[0].Level, 1);
    EXPECT_EQ(rows[0].Name, "B");
    EXPECT_EQ(rows[0].Code, "A");
}

TEST(DataBinaryTable, IntArrayColumnAndRoundTrip)
{
    // float 2.0, bool 1, int32 count 3 + 1, 2, 3, pool index 0
    std::string row = Bytes({0x09, 0x00, 0x00, 0x00, 0x40, 0x01, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02,
                             0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00});
    // The row starts with the id, 0x09. The list's count and its elements take four bytes each,
    // low byte first, while the id and the pool index use the seven-bit form.
    std::string table = BinaryTable({row}, {"walk"});
    std::vector<DRMixed> rows;
    std::string error;
    ASSERT_TRUE(DataTableFormat::ParseBinary(DataTableFormat::AsBytes(table), rows, error)) << error;
    EXPECT_EQ(rows[0].Steps, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(rows[0].Speed, 2.0f);
    EXPECT_EQ(rows[0].Label, "walk");
    // Writing the parsed rows must give the very bytes they came from, so a change to the writer's
    // layout shows up here even if the parser is changed to match.
    EXPECT_EQ(DataTableFormat::WriteBinary(rows), table);
}

TEST(DataBinaryTable, TruncationsAndBadPoolIndexesFailTheTable)
{
    struct Case
    {
        std::string table;
        const char* fragment;
    };
    std::string good = BinaryTable({Bytes({0x05, 0x01, 0x01, 0x00})}, {"A", "B"});
    // The first row asks for index 7 in a pool of two, and the second ends right after Level. The
    // next two files are cut off before the pool can be read. In the last one the row count FF FF
    // FF FF 07 decodes to 2147483647 in a file of ten bytes, so the count has to be checked before
    // memory is set aside for it.
    std::vector<Case> cases = {
        {BinaryTable({Bytes({0x05, 0x01, 0x07, 0x00})}, {"A", "B"}), "column 'Name'"},
        {BinaryTable({Bytes({0x05, 0x01})}, {"A"}), "column 'Name'"},
        {good.substr(0, 6), "pool"},
        {Bytes({0x02, 0x00}), "pool"},
        {BinaryTable({Bytes({0x05, 0x01, 0x00, 0x00}), Bytes({0x05, 0x02, 0x00, 0x00})}, {"A"}), "Already exist '5'"},
        // A row count far beyond the file's size (found by fuzzing: it used to size a huge buffer).
        {Bytes({0x09, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00}), "exceeds the file"},
    };
    for (const Case& c : cases)
    {
        std::vector<DRPlace> rows;
        std::string error;
        EXPECT_FALSE(DataTableFormat::ParseBinary(DataTableFormat::AsBytes(c.table), rows, error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_TRUE(rows.empty());
    }
}

TEST(DataBinaryTable, WriterDeduplicatesThePool)
{
    std::vector<DRPlace> rows(3);
    // Gives six strings of which two differ: row three has Code other, and the remaining five are
    // same.
    for (int i = 0; i < 3; ++i)
    {
        rows[i].SetId(i + 1);
        rows[i].Name = "same";
        rows[i].Code = i == 2 ? "other" : "same";
    }
    std::string bytes = DataTableFormat::WriteBinary(rows);
    std::vector<DRPlace> back;
    std::string error;
    ASSERT_TRUE(DataTableFormat::ParseBinary(DataTableFormat::AsBytes(bytes), back, error)) << error;
    EXPECT_EQ(back[2].Code, "other");
    // "same" once, "other" once.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 's'), 1);
}

TEST(DataBodyParts, SelectBodyPairAndItsErrors)
{
    std::vector<DRBodyParts> rows;
    std::string error;
    ASSERT_TRUE(DataTableFormat::ParseText("|401|4|1|shoes_beach_1|True|icon_shoes_beach_1|False|101|0|False|True|",
                                           rows, error))
        << error;
    const DRBodyParts& shoes = rows[0];
    // GetSelectBody looks a pair up by its id and GetSelectBodyAt by its position. This row has a
    // single pair, with id 2 at position 0, so 1 is wrong for both calls, and each has its own
    // message.
    EXPECT_TRUE(shoes.GetSelectBody(2));
    EXPECT_EQ(shoes.SelectBodyCount(), 1);
    EXPECT_TRUE(shoes.GetSelectBodyAt(0));
    try
    {
        (void)shoes.GetSelectBody(1);
        // FAIL records the failure and returns from the test. It throws no out_of_range, so the
        // catch below cannot swallow it.
        FAIL();
    }
    catch (const std::out_of_range& e)
    {
        EXPECT_STREQ(e.what(), "GetSelectBody with invalid id '1'.");
    }
    try
    {
        (void)shoes.GetSelectBodyAt(1);
        FAIL();
    }
    catch (const std::out_of_range& e)
    {
        EXPECT_STREQ(e.what(), "GetSelectBodyAt with invalid index '1'.");
    }
}

TEST(DataConfig, FourColumnsEachValueInFourForms)
{
    std::vector<Framework::ConfigEntry> entries;
    std::string error;
    // The columns are an empty one, a note, the name and the value. The value is kept as text and
    // also read as int, float and bool; a form that does not fit becomes zero or false, so 8.5 has
    // intValue 0 and 100 has boolValue false.
    ASSERT_TRUE(ConfigFormat::ParseText("#comment\n|x|Default.Coin|100\r\n|y|Default.SinglePartLength|8.5\n|z|Flag|True",
                                        entries, error))
        << error;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "Default.Coin");
    EXPECT_EQ(entries[0].intValue, 100);
    EXPECT_FLOAT_EQ(entries[0].floatValue, 100.0f);
    EXPECT_FALSE(entries[0].boolValue);
    EXPECT_EQ(entries[0].stringValue, "100");
    EXPECT_EQ(entries[1].intValue, 0);
    EXPECT_FLOAT_EQ(entries[1].floatValue, 8.5f);
    EXPECT_TRUE(entries[2].boolValue);

    // The second line splits into an empty column, x and Three, one short of four. The next call
    // repeats the name A under different notes. Both inputs begin with a good line, yet the three
    // entries from the first parse remain.
    EXPECT_FALSE(ConfigFormat::ParseText("|x|Default.Coin|100\n|x|Three", entries, error));
    EXPECT_NE(error.find("3 columns"), std::string::npos);
    EXPECT_FALSE(ConfigFormat::ParseText("|x|A|1\n|y|A|2", entries, error));
    EXPECT_EQ(entries.size(), 3u) << "a failed parse keeps nothing";

    // A binary configuration is just name and value strings in turn, with no header written here.
    // Entry 0 held 100 before and reads 250 afterwards, so a parse that succeeds replaces the old
    // contents.
    std::string binary;
    DataCodec::WriteString(binary, "Default.Coin");
    DataCodec::WriteString(binary, "250");
    ASSERT_TRUE(ConfigFormat::ParseBinary(DataTableFormat::AsBytes(binary), entries, error)) << error;
    EXPECT_EQ(entries[0].intValue, 250);
    // Drops the last character of 250, so the value string runs past the end. The shortened copy
    // is a temporary that lives until the call is over, which is long enough for the bytes viewed
    // in it.
    EXPECT_FALSE(ConfigFormat::ParseBinary(DataTableFormat::AsBytes(binary.substr(0, binary.size() - 1)), entries, error));
}

TEST(DataDictionary, KeysValuesAndSkippedLines)
{
    std::vector<std::pair<std::string, std::string>> entries;
    std::string error;
    // The text is trimmed, the two characters \n become a line break, and a third column is
    // ignored. Keys that are zero, negative or not numbers are skipped, as is a line without a
    // bar. 007 is stored as 7.
    ASSERT_TRUE(ConfigFormat::ParseDictionary(
        "Key|Text\n12|  Hello\\nWorld  |x\n0|zero\nabc|letters\n007|Seven\nonly\n-3|negative", entries, error))
        << error;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (std::pair<std::string, std::string>{"12", "Hello\nWorld"}));
    EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"7", "Seven"}));
    // Keys are compared after they are normalised, so 05 repeats 5 and the message names the short
    // form.
    EXPECT_FALSE(ConfigFormat::ParseDictionary("Key|Text\n5|a\n05|b", entries, error));
    EXPECT_NE(error.find("'5'"), std::string::npos);
}
