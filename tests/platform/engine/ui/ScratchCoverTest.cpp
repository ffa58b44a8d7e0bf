// The erasable cover: a stroke erases the mask cells whose centres lie within the brush of it,
// the erased share is reported as it grows, nothing is erased while scratching is off, and the
// renderer draws only the cells still covered.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/ui/ScratchCover.h"
#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

namespace
{
// A 100 x 100 cover centred at (300, 600) with a 10 x 10 mask (cells of 10 units) and a brush
// of radius 10: a point p of the element is the screen point (300, 600) + p.
class UIScratchCover : public ::testing::Test
{
protected:
    void SetUp() override
    {
        box = scene.Box(nullptr, "Cover", {300, 600}, {100, 100});
        cover = box->AddComponent<ScratchCover>();
        cover->SetMaskSize(10, 10);
        cover->SetBrushRadius(10);
        cover->SetOperation(true);
        cover->onErased.AddListener([this](float f) { reports.push_back(f); });
    }
    static Vector2 Screen(Vector2 local) { return Vector2{300, 600} + local; }
    // A press at the first point, moves through the others, a release at the last.
    void Drag(const std::vector<Vector2>& path)
    {
        scene.Press(Screen(path.front()));
        for (std::size_t i = 1; i < path.size(); ++i)
            scene.Move(Screen(path[i]));
        scene.Release(Screen(path.back()));
    }
    // The area the renderer paints for the cover, in pixels.
    float PaintedArea()
    {
        SceneRenderer renderer;
        DrawList list;
        renderer.Build(scene.world, list);
        float area = 0;
        for (std::size_t i = 0; i + 2 < list.vertices.size(); i += 3)
        {
            const Vector2 a = list.vertices[i].position, b = list.vertices[i + 1].position,
                          c = list.vertices[i + 2].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }

    UITest::Scene scene;
    SceneObject* box = nullptr;
    ScratchCover* cover = nullptr;
    std::vector<float> reports;
};
}  // namespace

TEST_F(UIScratchCover, AKnownBrushPathErasesExactlyTheCellsWithinTheBrush)
{
    const struct
    {
        const char* name;
        std::vector<Vector2> path;
        int cells;
    } cases[] = {
        // The four cells around the centre: their centres are 7.07 away, the next 15.8.
        {"a press at the centre", {{0, 0}}, 4},
        // The two middle rows (centres 5 away); the rows beyond are 15 away.
        {"across the middle", {{-50, 0}, {50, 0}}, 20},
        // Along row 4's centres: rows 3 and 5 are exactly a brush away and are taken.
        {"along a row of centres", {{-50, 5}, {50, 5}}, 30},
        // Corner to corner: the diagonal and the cells beside it (7.07 away); the next are 14.1.
        {"corner to corner", {{-50, -50}, {50, 50}}, 28},
        // One fast move covers the whole segment, not only its ends.
        {"one long move down the left column", {{-45, 45}, {-45, -45}}, 20},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        cover->ResetScratchCard();
        reports.clear();
        Drag(c.path);
        EXPECT_EQ(cover->GetErasedCount(), c.cells);
        EXPECT_FLOAT_EQ(cover->GetErasedFraction(), c.cells / 100.0f);
        ASSERT_FALSE(reports.empty());
        EXPECT_FLOAT_EQ(reports.back(), c.cells / 100.0f);
    }
}

TEST_F(UIScratchCover, RowsAndColumnsCountFromTheTopLeftAndRepeatsReportNothing)
{
    Drag({{-45, 45}, {-40, 45}});  // the top-left cell's centre and the next one's edge
    EXPECT_TRUE(cover->IsErased(0, 0));
    EXPECT_TRUE(cover->IsErased(1, 0));
    EXPECT_TRUE(cover->IsErased(0, 1));
    EXPECT_FALSE(cover->IsErased(9, 9));
    EXPECT_FALSE(cover->IsErased(10, 0)) << "outside the mask";
    const std::vector<float> before = reports;
    ASSERT_FALSE(before.empty());
    for (std::size_t i = 1; i < before.size(); ++i)
        EXPECT_GT(before[i], before[i - 1]) << "each report is a new share";
    Drag({{-45, 45}, {-40, 45}});
    EXPECT_EQ(reports, before) << "rubbing erased cells again erases nothing and reports nothing";
}

TEST_F(UIScratchCover, NothingIsErasedWhileScratchingIsOffAndResetRestoresTheCover)
{
    cover->SetOperation(false);
    Drag({{-50, 0}, {50, 0}});
    EXPECT_EQ(cover->GetErasedCount(), 0);
    EXPECT_TRUE(reports.empty());

    cover->SetOperation(true);
    Drag({{-50, 0}, {50, 0}});
    EXPECT_EQ(cover->GetErasedCount(), 20);
    const std::size_t heard = reports.size();
    cover->ResetScratchCard();
    EXPECT_EQ(cover->GetErasedFraction(), 0);
    EXPECT_FALSE(cover->IsErased(5, 5));
    EXPECT_EQ(reports.size(), heard) << "a reset reports nothing";
}

TEST_F(UIScratchCover, TheRendererPaintsOnlyTheCellsStillCovered)
{
    EXPECT_NEAR(PaintedArea(), 100 * 100, 1e-2f);
    Drag({{-50, 0}, {50, 0}});
    EXPECT_NEAR(PaintedArea(), 80 * 100, 1e-2f);
    // Everything erased: nothing of the cover is drawn.
    for (float y = -45; y <= 45; y += 10)
        cover->EraseStroke({-50, y}, {50, y});
    EXPECT_FLOAT_EQ(cover->GetErasedFraction(), 1);
    EXPECT_NEAR(PaintedArea(), 0, 1e-3f);
    cover->ResetScratchCard();
    EXPECT_NEAR(PaintedArea(), 100 * 100, 1e-2f);
}
