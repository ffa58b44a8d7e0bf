/*
 * Checks how rich text is split into runs that each carry a colour, size and style. A table drives
 * the parser directly, from plain text through nested tags to malformed markup that stays visible.
 * A second test goes through a Text component and changes its text, alpha and rich-text switch,
 * reading the runs after each step to see that they follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

namespace
{
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};

struct RunCase
{
    const char* name;
    const char* text;
    std::vector<TextRun> runs;  // fontSize 0 stands for the base size 20
};

// Every case is parsed with a white base colour, size 20 and neither bold nor italic, so an
// expected run names only what its tags change. In the nesting case the space between the two tags
// is a run of its own, back in the base style.
const RunCase kRunCases[] = {
    {"plain text is one run", "plain", {{"plain", kWhite, 0}}},
    {"a colour tag splits the text",
     "Get <color=#FF0000>100</color> coins",
     {{"Get ", kWhite, 0}, {"100", kRed, 0}, {" coins", kWhite, 0}}},
    {"eight hex digits carry alpha", "<color=#00FF0080>half</color>", {{"half", {0, 1, 0, 128 / 255.0f}, 0}}},
    {"short hex and names",
     "<color=#f00>r</color><color=Yellow>y</color>",
     {{"r", kRed, 0}, {"y", {1, 1, 0, 1}, 0}}},
    {"tags nest and restore the outer style",
     "<b>bold <i>both</i></b> <size=30>big</size>",
     {{"bold ", kWhite, 0, true}, {"both", kWhite, 0, true, true}, {" ", kWhite, 0}, {"big", kWhite, 30}}},
    {"an unknown tag is shown as written", "a <u>b</u> c", {{"a <u>b</u> c", kWhite, 0}}},
    {"a closing tag of the wrong kind is shown", "<b>x</i></b>", {{"x</i>", kWhite, 0, true}}},
    {"a stray closing tag is shown", "x</b>", {{"x</b>", kWhite, 0}}},
    {"an open tag runs to the end", "<color=red>runs on", {{"runs on", kRed, 0}}},
    {"a bad colour keeps the tag as text", "<color=#12>x</color>", {{"<color=#12>x</color>", kWhite, 0}}},
    {"angle brackets in prose", "a < b > c", {{"a < b > c", kWhite, 0}}},
    {"non-Latin text passes whole",
     "获得<color=#FFD700>金币</color>",
     {{"获得", kWhite, 0}, {"金币", {1, 215 / 255.0f, 0, 1}, 0}}},
};

void ExpectRuns(const std::vector<TextRun>& actual, const std::vector<TextRun>& expected, int baseSize)
{
    // A fatal assertion leaves only this helper, which keeps the loop from indexing past the
    // shorter list; the caller goes on to its next case.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "run " << i);
        EXPECT_EQ(actual[i].text, expected[i].text);
        // Channels are compared with a tolerance because hex pairs become fractions of 255, such
        // as 128 / 255 for 80.
        EXPECT_NEAR(actual[i].color.r, expected[i].color.r, 1e-4f);
        EXPECT_NEAR(actual[i].color.g, expected[i].color.g, 1e-4f);
        EXPECT_NEAR(actual[i].color.b, expected[i].color.b, 1e-4f);
        EXPECT_NEAR(actual[i].color.a, expected[i].color.a, 1e-4f);
        EXPECT_EQ(actual[i].fontSize, expected[i].fontSize == 0 ? baseSize : expected[i].fontSize);
        EXPECT_EQ(actual[i].bold, expected[i].bold);
        EXPECT_EQ(actual[i].italic, expected[i].italic);
    }
}
}  // namespace

TEST(UIText, RichTextTagsBecomeColouredRuns)
{
    for (const RunCase& c : kRunCases)
    {
        SCOPED_TRACE(c.name);
        std::vector<TextRun> runs;
        Text::ParseRichText(c.text, kWhite, 20, false, false, runs);
        ExpectRuns(runs, c.runs, 20);
    }
}

TEST(UIText, RunsFollowTheTextItsColourAndTheRichTextSwitch)
{
    UITest::Scene scene;
    auto* text = scene.Element(nullptr, "Label")->AddComponent<Text>();
    text->SetFontSize(24);
    text->SetText("Buy <color=#FF0000>now</color>");
    EXPECT_EQ(text->GetRuns().size(), 2u);
    EXPECT_EQ(text->GetPlainText(), "Buy now");

    // Fading the text fades the tagged run too.
    text->SetAlpha(0.5f);
    // Stops the test here if the split is lost, since the next lines index the second run.
    ASSERT_EQ(text->GetRuns().size(), 2u);
    EXPECT_FLOAT_EQ(text->GetRuns()[1].color.a, 0.5f);
    // The tag sets only a colour, so the size still comes from the component.
    EXPECT_EQ(text->GetRuns()[1].fontSize, 24);

    text->SetRichText(false);
    ASSERT_EQ(text->GetRuns().size(), 1u);
    EXPECT_EQ(text->GetRuns()[0].text, "Buy <color=#FF0000>now</color>");

    text->SetText("");
    // Empty text gives no runs at all, not one empty run.
    EXPECT_TRUE(text->GetRuns().empty());
}
