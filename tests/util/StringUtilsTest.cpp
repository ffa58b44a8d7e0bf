/*
 * Splitting text into pieces and joining collections into comma-separated text are checked against
 * exact results. A table of cases runs through one parameterised test for Split, covering
 * trimming, dropped empties and quote pairs. The comma-list tests then check the fixed-option
 * split and the join, including how far one undoes the other.
 */
#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "util/StringUtils.h"

using namespace Mirova;

namespace
{

using Pieces = std::vector<std::string>;

struct SplitCase
{
    const char* what;
    // Absent and empty differ: nullopt gives no pieces at all, "" gives one empty piece.
    std::optional<std::string_view> text;
    std::string_view delimiters;
    bool trim;
    bool ignoreEmpty;
    // Read two characters at a time as opening and closing quote, so "()[]" is two pairs.
    std::string_view quotes;
    Pieces expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SplitCase; failures then print the case's description.
void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.what;
}

class StringUtilsSplit : public ::testing::TestWithParam<SplitCase>
{
};

}  // namespace

TEST_P(StringUtilsSplit, CutsAtDelimitersOutsideQuotes)
{
    const SplitCase& c = GetParam();
    EXPECT_EQ(StringUtils::Split(c.text, c.delimiters, c.trim, c.ignoreEmpty, c.quotes), c.expected)
        << c.what;
}

// In "[a,(b],c),d" the "[" opens first, so the "(" inside it is plain text and "]" ends the
// protection; the next comma cuts, leaving "c)" as an ordinary piece. With an equal pair the
// second quote does not end the protection, so everything after the first quote stays in one
// piece.
INSTANTIATE_TEST_SUITE_P(
    StringUtils, StringUtilsSplit,
    ::testing::Values(
        SplitCase{"absent text", std::nullopt, ",", false, false, "", {}},
        SplitCase{"no delimiters keeps the text whole", " a,b ", "", true, true, "", {" a,b "}},
        SplitCase{"empty text gives one empty piece", "", ",", false, false, "", {""}},
        SplitCase{"empty text dropped when empties are ignored", "", ",", false, true, "", {}},
        SplitCase{"empty middle and trailing pieces", "a,,b,", ",", false, false, "", {"a", "", "b", ""}},
        SplitCase{"empties dropped", "a,,b,", ",", false, true, "", {"a", "b"}},
        SplitCase{"any of several delimiters", "a;b,c", ",;", false, false, "", {"a", "b", "c"}},
        SplitCase{"trim then drop", " a , ,b ", ",", true, true, "", {"a", "b"}},
        SplitCase{"trim keeps whitespace-only pieces as empty", " a , ", ",", true, false, "", {"a", ""}},
        SplitCase{"distinct pair protects delimiters and stays in the piece",
                  "a,(b,c),d",
                  ",",
                  false,
                  false,
                  "()",
                  {"a", "(b,c)", "d"}},
        SplitCase{"distinct pair nests", "(x(y,z),w),v", ",", false, false, "()", {"(x(y,z),w)", "v"}},
        SplitCase{"equal pair never closes", "a,\"b\",c,d", ",", false, false, "\"\"", {"a", "\"b\",c,d"}},
        SplitCase{"second pair opens only its own quote",
                  "[a,(b],c),d",
                  ",",
                  false,
                  false,
                  "()[]",
                  {"[a,(b]", "c)", "d"}},
        SplitCase{"a delimiter is never a quote", ",a", ",", false, false, ",,", {"", "a"}}));

TEST(StringUtilsCommaList, SplitsOnCommasKeepingEveryPieceUntrimmed)
{
    EXPECT_EQ(StringUtils::CommaDelimitedListToStringList(""), (Pieces{""}));
    EXPECT_EQ(StringUtils::CommaDelimitedListToStringList("a,,b"), (Pieces{"a", "", "b"}));
    EXPECT_EQ(StringUtils::CommaDelimitedListToStringList(" a ,b,"), (Pieces{" a ", "b", ""}));
    // Double quotes protect commas here too: the comma before the first quote cuts, the later ones
    // stay in the last piece.
    EXPECT_EQ(StringUtils::CommaDelimitedListToStringList("http://x/1.png,pic\"2\".png,c,d"),
              (Pieces{"http://x/1.png", "pic\"2\".png,c,d"}));
    EXPECT_TRUE(StringUtils::CommaDelimitedListToStringList(std::nullopt).empty());
}

TEST(StringUtilsCommaList, JoinsTextsWithCommasAndWritesNullForAnAbsentCollection)
{
    const std::vector<std::string> urls{"a", "", "b"};
    EXPECT_EQ(StringUtils::CollectionToCommaDelimitedString(urls), "a,,b");
    // The round trip holds because no element contains a comma or a quote. An empty collection
    // would not survive it: it joins to "", which splits into one empty piece.
    EXPECT_EQ(
        StringUtils::CommaDelimitedListToStringList(StringUtils::CollectionToCommaDelimitedString(urls)),
        urls);

    const std::vector<std::optional<std::string>> withAbsent{"a", std::nullopt, "c"};
    // An absent element is written like an empty one, so the text no longer tells them apart.
    EXPECT_EQ(StringUtils::CollectionToCommaDelimitedString(withAbsent), "a,,c");
    EXPECT_EQ(StringUtils::CollectionToCommaDelimitedString(std::list<int>{3, -1}), "3,-1");
    EXPECT_EQ(StringUtils::CollectionToCommaDelimitedString(std::vector<std::string>{}), "");

    const std::vector<std::string>* absent = nullptr;
    // Only a missing collection gives the word "null"; an empty one gives "".
    EXPECT_EQ(StringUtils::CollectionToCommaDelimitedString(absent), "null");
    EXPECT_EQ(StringUtils::CollectionToCommaDelimitedString(nullptr), "null");
    EXPECT_EQ(StringUtils::CollectionToCommaDelimitedString(&urls), "a,,b");
}
