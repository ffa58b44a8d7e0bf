// The recycling list: which rows a scroll position shows, that a long list builds only the rows on
// screen and hands leaving rows to entering ones, and that the wheel and drags scroll it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

TEST(ListViewRange, RowsOnScreenForAScrollPosition)
{
    struct Case
    {
        float scroll, view, height, spacing;
        int count, first, last;
    };
    const Case cases[] = {
        {0, 720, 100, 20, 15000, 0, 5},    // six cells fill the view exactly
        {10, 720, 100, 20, 15000, 0, 6},   // a bit of a seventh row shows at the bottom
        {105, 720, 100, 20, 15000, 1, 6},  // row 0 is gone; only its spacing was left
        {95, 720, 100, 20, 15000, 0, 6},   // row 0 still shows its last 5 units
        {-50, 720, 100, 20, 15000, 0, 5},  // pulled past the top
        {1799400, 720, 100, 20, 15000, 14995, 14999},
        {1799800, 720, 100, 20, 15000, 14998, 14999},  // pulled past the bottom
        {0, 720, 100, 20, 3, 0, 2},                    // fewer rows than the view holds
        {0, 720, 100, 20, 0, 0, -1},                   // empty
        {0, 0, 100, 20, 10, 0, -1},                    // no view
        {0, 720, 0, 0, 10, 0, -1},                     // no row size
        {5000, 720, 100, 20, 10, 0, -1},               // scrolled beyond the list
        {1e12f, 720, 100, 20, 15000, 0, -1},           // far beyond: more cells than an int counts
        {-1e12f, 720, 100, 20, 15000, 0, -1},          // far past the top: the view is above the list
        {-700, 720, 100, 20, 15000, 0, 0},             // past the top, the first row's top 20 in view
    };
    for (const Case& c : cases)
    {
        const auto range = ListView::VisibleRange(c.scroll, c.view, c.height, c.spacing, c.count);
        SCOPED_TRACE(testing::Message() << "scroll " << c.scroll << " count " << c.count);
        if (c.last < c.first)
            EXPECT_EQ(range.Count(), 0);
        else
        {
            EXPECT_EQ(range.first, c.first);
            EXPECT_EQ(range.last, c.last);
        }
    }
}

namespace
{
// A 600 x 720 list (x 60..660, y 200..920) of 100-high rows with 20 between them.
class ListViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SceneObject* listObject =
            scene.Element(nullptr, "List", {{0, 0}, {0, 0}, {0, 0}, {60, 200}, {600, 720}});
        listObject->AddComponent<Image>();  // takes the pointer, so drags and the wheel reach the list
        listObject->AddComponent<RectMask2D>();
        scroll = listObject->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        SceneObject* contentObject =
            scene.Element(listObject, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
        scroll->SetContent(&scene.Rect(contentObject));
        SceneObject* pattern =
            scene.Element(listObject, "Row", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
        pattern->AddComponent<Text>();
        list = listObject->AddComponent<ListView>();
        list->SetItemTemplate(pattern);
        list->SetSpacing(20);
        list->SetItemRenderer(
            [this](int index, SceneObject& row)
            {
                rendered.push_back(index);
                row.GetComponent<Text>()->SetText("row " + std::to_string(index));
            });
        scene.Frame();
    }

    // The texts of the active rows, top to bottom.
    std::vector<std::string> Shown() const
    {
        std::vector<std::pair<float, std::string>> rows;
        RectTransform* content = list->GetContent();
        for (std::size_t i = 0; i < content->GetSceneObject().GetChildCount(); ++i)
        {
            SceneObject* row = content->GetSceneObject().GetChild(i);
            if (row->IsActiveSelf())
                rows.emplace_back(-row->GetComponent<RectTransform>()->GetAnchoredPosition().y,
                                  row->GetComponent<Text>()->GetText());
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> texts;
        for (auto& [y, text] : rows)
            texts.push_back(text);
        return texts;
    }

    UITest::Scene scene;
    ScrollRect* scroll = nullptr;
    ListView* list = nullptr;
    std::vector<int> rendered;
};
}  // namespace

TEST_F(ListViewTest, FifteenThousandItemsBuildOnlyTheRowsOnScreen)
{
    list->SetItemCount(15000);
    EXPECT_FLOAT_EQ(list->GetCellSize(), 120);
    EXPECT_FLOAT_EQ(list->GetContent()->GetSizeDelta().y, 15000 * 120 - 20);
    EXPECT_EQ(rendered, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(list->GetBuiltRowCount(), 6u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"row 0", "row 1", "row 2", "row 3", "row 4", "row 5"}));

    // All the way down in uneven steps: never more than the view's rows and one more.
    for (float y = 0; y < 15000 * 120; y += 337)
    {
        list->SetContentPosition({0, y});
        ASSERT_LE(list->GetBuiltRowCount(), 7u) << "at " << y;
    }
    list->ScrollToIndex(14999);
    EXPECT_EQ(list->GetContentPosition().y, 15000 * 120 - 20 - 720);
    EXPECT_EQ(Shown().back(), "row 14999");
    EXPECT_EQ(list->GetVisibleRange().first, 14994);
    EXPECT_LE(list->GetBuiltRowCount(), 7u);
}

TEST_F(ListViewTest, ScrollingHandsTheRowThatLeftToTheRowThatEnters)
{
    list->SetItemCount(100);
    SceneObject* top = list->GetRow(0);
    ASSERT_NE(top, nullptr);
    rendered.clear();

    list->SetContentPosition({0, 120});  // one cell down
    EXPECT_EQ(rendered, std::vector<int>{6}) << "rows that stay are not rendered again";
    EXPECT_EQ(list->GetRow(0), nullptr);
    EXPECT_EQ(list->GetRow(6), top) << "the row that left took the new index";
    EXPECT_FLOAT_EQ(top->GetComponent<RectTransform>()->GetAnchoredPosition().y, -720);
    EXPECT_EQ(list->GetBuiltRowCount(), 6u);

    rendered.clear();
    list->RefreshCells();
    EXPECT_EQ(rendered, (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // A count that no longer reaches the view puts the rows below it away.
    list->ScrollToIndex(0);
    rendered.clear();
    list->SetItemCount(2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"row 0", "row 1"}));
    list->Clear();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(list->GetVisibleRange().Count(), 0);
    EXPECT_LE(list->GetBuiltRowCount(), 7u);
}

TEST_F(ListViewTest, DragsAndTheWheelScrollTheRowsAlong)
{
    list->SetItemCount(50);
    scene.Frame();
    // A drag upwards (220 units once past the threshold) shows rows further down, and the list
    // glides on after the release.
    scene.Press({360, 500});
    scene.Move({360, 520});
    scene.Move({360, 740});
    scene.Release({360, 740});
    for (int i = 0; i < 600; ++i)
        scene.Frame();
    EXPECT_GT(list->GetContentPosition().y, 220);
    const int first = list->GetVisibleRange().first;
    EXPECT_GE(first, 2);
    EXPECT_EQ(Shown().front(), "row " + std::to_string(first));

    // A wheel step towards the user scrolls down by the sensitivity; away from them, back up.
    const float before = list->GetContentPosition().y;
    scene.events->InjectScroll({360, 500}, -1);
    scene.Frame();
    EXPECT_FLOAT_EQ(list->GetContentPosition().y, before + scroll->GetScrollSensitivity());
    scene.events->InjectScroll({360, 500}, 2);
    scene.Frame();
    EXPECT_FLOAT_EQ(list->GetContentPosition().y, before - scroll->GetScrollSensitivity());
    // Not past the top.
    scene.events->InjectScroll({360, 500}, 1000);
    scene.Frame();
    EXPECT_FLOAT_EQ(list->GetContentPosition().y, 0);
    EXPECT_EQ(Shown().front(), "row 0");
    // A wheel outside the list moves nothing.
    scene.events->InjectScroll({20, 20}, -3);
    scene.Frame();
    EXPECT_FLOAT_EQ(list->GetContentPosition().y, 0);
}

TEST_F(ListViewTest, RowsShownWhenTheTemplateGoesArePutAwayAndComeBackWithIt)
{
    list->SetItemCount(10);
    SceneObject* pattern = list->GetItemTemplate();
    ASSERT_EQ(Shown().size(), 6u);
    list->SetItemTemplate(nullptr);
    scene.Frame();
    EXPECT_TRUE(Shown().empty()) << "rows the list no longer counts stayed on screen";
    EXPECT_EQ(list->GetRow(0), nullptr);

    list->SetItemTemplate(pattern);
    scene.Frame();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"row 0", "row 1", "row 2", "row 3", "row 4", "row 5"}));
    EXPECT_EQ(list->GetBuiltRowCount(), 6u) << "the rows put away are used again";
}
