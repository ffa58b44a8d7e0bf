#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;
using UITest::ExpectRect;

namespace
{
class UILayoutGroups : public ::testing::Test
{
protected:
    // A 300 x 200 panel with its bottom-left corner at (100, 100): top edge at y = 300.
    SceneObject* Panel()
    {
        return scene.Element(nullptr, "Panel", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 200}});
    }
    std::vector<SceneObject*> Children(SceneObject* parent, int count, Vector2 size)
    {
        std::vector<SceneObject*> out;
        for (int i = 0; i < count; ++i)
            out.push_back(scene.Element(parent, "Child" + std::to_string(i),
                                        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size}));
        return out;
    }
    Rect World(SceneObject* o) { return scene.Rect(o).GetWorldRect(); }

    UITest::Scene scene;
};

}  // namespace

TEST_F(UILayoutGroups, AColumnStacksChildrenFromTheTopWithPaddingAndSpacing)
{
    SceneObject* panel = Panel();
    auto* column = panel->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({10, 10, 5, 0});
    column->SetSpacing(4);
    std::vector<SceneObject*> rows = Children(panel, 3, {80, 30});
    UILayout::Rebuild(*panel);
    ExpectRect(World(rows[0]), {110, 265, 80, 30}, "first row");
    ExpectRect(World(rows[1]), {110, 231, 80, 30}, "second row");
    ExpectRect(World(rows[2]), {110, 197, 80, 30}, "third row");

    // Centred alignment; a hidden row and an ignored one leave no gap.
    column->SetChildAlignment(TextAnchor::MiddleCenter);
    rows[1]->SetActive(false);
    rows[2]->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    SceneObject* last = Children(panel, 1, {80, 30})[0];
    UILayout::Rebuild(*panel);
    // Two rows of 30 and one gap: 64 high, centred in the padded 195 -> top at 300 - 5 - 65.5.
    ExpectRect(World(rows[0]), {210, 199.5f, 80, 30}, "first row centred");
    ExpectRect(World(last), {210, 165.5f, 80, 30}, "the new row");
}

TEST_F(UILayoutGroups, ARowCanControlAndExpandChildSizes)
{
    SceneObject* panel = Panel();
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(10);
    std::vector<SceneObject*> cells = Children(panel, 3, {50, 40});
    cells[2]->AddComponent<LayoutElement>()->SetPreferredSize({70, -1});
    UILayout::Rebuild(*panel);
    ExpectRect(World(cells[0]), {100, 260, 50, 40}, "kept size");
    ExpectRect(World(cells[1]), {160, 260, 50, 40}, "kept size, after spacing");

    row->SetChildControl(true, true);
    row->SetChildForceExpand(true, true);
    UILayout::Rebuild(*panel);
    // Empty cells prefer nothing, the third 70: the 210 left after the gaps is shared equally.
    ExpectRect(World(cells[0]), {100, 100, 70, 200}, "expanded first");
    ExpectRect(World(cells[1]), {180, 100, 70, 200}, "expanded second");
    ExpectRect(World(cells[2]), {260, 100, 140, 200}, "expanded last");
    // Sizes the group gave are not taken for preferences: a narrower row shrinks them again.
    scene.Rect(panel).SetSizeDelta({240, 200});
    UILayout::Rebuild(*panel);
    ExpectRect(World(cells[0]), {100, 100, 50, 200}, "first in a narrower row");
    ExpectRect(World(cells[2]), {220, 100, 120, 200}, "last in a narrower row");
    scene.Rect(panel).SetSizeDelta({300, 200});

    // Expanding without control spreads the children out instead.
    row->SetChildControl(false, false);
    for (SceneObject* cell : cells)
        scene.Rect(cell).SetSizeDelta({50, 40});
    UILayout::Rebuild(*panel);
    const float slot = 50 + 130.0f / 3;
    ExpectRect(World(cells[1]), {100 + slot + 10, 260, 50, 40}, "spread out");
}

TEST_F(UILayoutGroups, AGridFillsRowsFromItsStartCorner)
{
    SceneObject* panel = Panel();
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({60, 40});
    grid->SetSpacing({10, 5});
    std::vector<SceneObject*> cells = Children(panel, 5, {1, 1});
    UILayout::Rebuild(*panel);
    // 300 wide holds four 60-wide cells 10 apart.
    ExpectRect(World(cells[0]), {100, 260, 60, 40}, "first");
    ExpectRect(World(cells[3]), {310, 260, 60, 40}, "fourth");
    ExpectRect(World(cells[4]), {100, 215, 60, 40}, "fifth starts the second row");

    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
    grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    grid->SetChildAlignment(TextAnchor::LowerRight);
    UILayout::Rebuild(*panel);
    // Three rows of two, built from the bottom-right corner of a block aligned bottom-right.
    ExpectRect(World(cells[0]), {340, 100, 60, 40}, "first from the corner");
    ExpectRect(World(cells[1]), {270, 100, 60, 40}, "second to its left");
    ExpectRect(World(cells[4]), {340, 190, 60, 40}, "fifth in the top row");

    grid->SetStartAxis(Axis::Vertical);
    grid->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    grid->SetChildAlignment(TextAnchor::UpperLeft);
    UILayout::Rebuild(*panel);
    ExpectRect(World(cells[1]), {100, 215, 60, 40}, "columns first: second below the first");
    ExpectRect(World(cells[3]), {170, 260, 60, 40}, "columns first: fourth tops the second column");
    ExpectRect(World(cells[4]), {170, 215, 60, 40}, "columns first: fifth");
}

TEST_F(UILayoutGroups, AFitterSizesAScrollListToItsRows)
{
    SceneObject* panel = Panel();
    SceneObject* content = scene.Element(panel, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}});
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({0, 0, 10, 10});
    column->SetSpacing(5);
    column->SetChildControl(true, false);
    column->SetChildForceExpand(true, false);
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<SceneObject*> rows = Children(content, 4, {10, 50});
    UILayout::Rebuild(*panel);
    // 4 x 50 + 3 x 5 + 20 = 235 tall, hanging from the panel's top; rows as wide as the list.
    ExpectRect(World(content), {100, 300 - 235, 300, 235}, "content");
    ExpectRect(World(rows[3]), {100, 300 - 235 + 10, 300, 50}, "last row");

    // Text is not measured: a fitter on a label leaves it as the template sized it.
    SceneObject* label = scene.Element(panel, "Label", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {120, 30}});
    label->AddComponent<Text>()->SetText("a long caption");
    label->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    UILayout::Rebuild(*panel);
    EXPECT_EQ(scene.Rect(label).GetSize(), Vector2(120, 30));
}

TEST_F(UILayoutGroups, ASteadyTreeIsNotLaidOutAgain)
{
    SceneObject* panel = Panel();
    panel->AddComponent<VerticalLayoutGroup>();
    std::vector<SceneObject*> rows = Children(panel, 2, {20, 20});
    EXPECT_TRUE(UILayout::Rebuild(*panel));
    EXPECT_FALSE(UILayout::Rebuild(*panel));
    scene.Frame();
    EXPECT_FALSE(UILayout::Rebuild(*panel));

    // Moving a Transform or changing a colour needs no pass; sizes, structure and the screen do.
    rows[0]->GetTransform().SetLocalPosition({1, 2, 0});
    EXPECT_FALSE(UILayout::Rebuild(*panel));
    scene.Rect(rows[0]).SetSizeDelta({20, 30});
    EXPECT_TRUE(UILayout::Rebuild(*panel));
    rows[1]->SetSiblingIndex(0);
    EXPECT_TRUE(UILayout::Rebuild(*panel));
    rows[0]->SetActive(false);
    EXPECT_TRUE(UILayout::Rebuild(*panel));
    EXPECT_FALSE(UILayout::Rebuild(*panel));
    scene.world.SetScreenSize({1080, 2340});
    EXPECT_TRUE(UILayout::Rebuild(*panel));
    // Root canvases keep themselves up to date every frame.
    scene.Rect(rows[1]).SetSizeDelta({20, 40});
    scene.Frame();
    EXPECT_FALSE(UILayout::Rebuild(*panel));
}

TEST_F(UILayoutGroups, AMinimumSizeWidensAChildThatPrefersLessAndLeavesALargerOneAlone)
{
    SceneObject* panel = Panel();
    auto* row = panel->AddComponent<HorizontalLayoutGroup>();
    row->SetChildControl(true, true);
    panel->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<SceneObject*> cells = Children(panel, 3, {1, 1});
    Text* word = cells[0]->AddComponent<Text>();
    word->SetFontSize(20);
    word->SetMeasureInLayout(true);
    word->SetText("ok");
    cells[0]->AddComponent<LayoutElement>()->SetMinSize({88, 88});
    auto* wide = cells[1]->AddComponent<LayoutElement>();
    wide->SetPreferredSize({120, 30});
    wide->SetMinSize({88, -1});
    cells[2]->AddComponent<LayoutElement>()->SetMinSize({-1, 50});  // no width of its own
    UILayout::Rebuild(*panel);
    // The panel takes the row's preferred width; the cells hang from its top edge (y = 300).
    EXPECT_EQ(scene.Rect(panel).GetSize(), (Vector2{208, 200}));
    ExpectRect(World(cells[0]), {100, 212, 88, 88}, "a short word takes the minimum");
    ExpectRect(World(cells[1]), {188, 270, 120, 30}, "a larger preference stays");
    EXPECT_EQ(scene.Rect(cells[2]).GetSize(), (Vector2{0, 50}));
}
