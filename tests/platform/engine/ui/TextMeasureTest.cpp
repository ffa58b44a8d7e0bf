/*
 * Checks the estimated width of text and how that estimate reaches layout. The first test holds
 * the estimate to relations such as scale with size and markup that takes no room. The second lets
 * two measured labels set their row's width, then changes one label and rebuilds. Both compare
 * with Text::EstimateWidth rather than fixed pixels, so a retuned character width needs no new
 * numbers here.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

TEST(TextMeasure, TheEstimateCountsWhatIsShownByTheKindOfEachCharacter)
{
    auto width = [](const char* text, int size = 20, bool bold = false)
    { return Text::EstimateWidth(text, size, bold); };
    EXPECT_EQ(width(""), 0);
    EXPECT_GT(width("WWW"), width("iii"));
    EXPECT_FLOAT_EQ(width("ab", 40), 2 * width("ab", 20));
    EXPECT_GT(width("ab", 20, true), width("ab", 20));
    // Ideographs, kana and Hangul take one em each; Thai marks above a consonant take nothing.
    EXPECT_FLOAT_EQ(width("開始プ플", 24), 4 * 24.0f);
    EXPECT_FLOAT_EQ(width("ที่"), width("ท"));
    // A broken UTF-8 sequence counts as one average character per byte, without reading past the end.
    EXPECT_GT(width("\xe3\x81"), 0);

    // Markup is not shown, so it takes no room; lines stack.
    UITest::Scene scene;
    auto* text = scene.Element(nullptr, "Label")->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("<color=yellow>EULA</color>, ok");
    // The default size of the width helper matches the font size of 20 set above; change one and
    // the other must follow.
    EXPECT_FLOAT_EQ(text->GetPreferredSize().x, width("EULA, ok"));
    text->SetText("short\na longer line");
    EXPECT_FLOAT_EQ(text->GetPreferredSize().x, width("a longer line"));
    // Each line is 1.2 times the font size high, so two lines at size 20 give 48.
    EXPECT_FLOAT_EQ(text->GetPreferredSize().y, 2 * 20 * 1.2f);
}

TEST(TextMeasure, AMeasuredTextSizesItsRowAndARowFollowsItsTextWhenItChanges)
{
    UITest::Scene scene;
    SceneObject* row = scene.Element(nullptr, "Row", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 400}, {0, 40}});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControl(true, true);
    // Width is not force-expanded, so each piece keeps just its measured width.
    group->SetChildForceExpand(false, true);
    row->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Text* pieces[2];
    for (int i = 0; i < 2; ++i)
    {
        pieces[i] = scene.Element(row, "Piece" + std::to_string(i))->AddComponent<Text>();
        pieces[i]->SetFontSize(24);
        pieces[i]->SetMeasureInLayout(true);
        pieces[i]->SetText(i == 0 ? "If you agree with" : " <color=yellow>EULA</color>");
    }
    UILayout::Rebuild(*row);
    const float first = Text::EstimateWidth("If you agree with", 24);
    // The space before the tag is shown text and counts towards the width.
    const float second = Text::EstimateWidth(" EULA", 24);
    EXPECT_NEAR(scene.Rect(row).GetSize().x, first + second, 1e-3f);
    EXPECT_NEAR(scene.Rect(&pieces[1]->GetSceneObject()).GetSize().x, second, 1e-3f);

    pieces[0]->SetText("If you have read and agree with");
    EXPECT_TRUE(UILayout::Rebuild(*row));
    EXPECT_NEAR(scene.Rect(row).GetSize().x,
                Text::EstimateWidth("If you have read and agree with", 24) + second, 1e-3f);
}
