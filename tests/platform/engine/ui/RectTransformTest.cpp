/*
 * Checks where UI rectangles land, from anchors, pivots and offsets up to the scale of the root
 * canvas. The tests build a small tree in a fresh scene, run a layout pass with UILayout::Rebuild
 * and compare world rectangles in canvas units, with y growing upwards. Setters on a rectangle or
 * the screen size come before the pass, since children take their place from the parent's size at
 * that time. Later tests cover moves made through the Transform, scale and rotation,
 * screen-to-canvas conversion and the helpers that set several layout values at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Tweens.h"
#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;
using UITest::ExpectRect;
using UITest::Placement;

namespace
{

// A Placement lists minimum anchor, maximum anchor, pivot, anchored position and size delta, in
// that order; the expected rectangle is the bottom-left corner followed by width and height.
struct RectCase
{
    const char* name;
    Placement parent;
    Placement child;
    Rect expected;  // the child's world rectangle, canvas units
};

// Parent: 400 x 300 centred on the 720 x 1280 canvas, i.e. (160, 490) .. (560, 790).
const Placement kCentredParent{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300}};
// Parent: 200 x 100 with its pivot at its bottom-left corner, at (50, 60) from the canvas corner.
const Placement kCornerParent{{0, 0}, {0, 0}, {0, 0}, {50, 60}, {200, 100}};

// Size is the anchors' span of the parent plus the size delta; the pivot sits at its own fraction
// of that span plus the anchored position. For the strip across the top: width 1 * 400 + 0 = 400,
// height 0 * 300 + 50 = 50, pivot at (360, 790 - 10) = (360, 780), so the corner is (360 - 200,
// 780 - 50) = (160, 730).
const RectCase kRectCases[] = {
    {"stretched over the parent",
     kCentredParent,
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
     {160, 490, 400, 300}},
    {"stretched with a negative size delta keeps equal margins",
     kCentredParent,
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}},
     {170, 510, 380, 260}},
    {"stretched across the top, hanging from its pivot",
     kCentredParent,
     {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 50}},
     {160, 730, 400, 50}},
    {"anchored bottom-left with a corner pivot",
     kCentredParent,
     {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}},
     {170, 510, 50, 60}},
    {"anchored top-right with a corner pivot",
     kCentredParent,
     {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 40}},
     {515, 745, 40, 40}},
    {"a corner pivot at the parent's centre",
     kCentredParent,
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}},
     {360, 640, 100, 50}},
    {"a right-edge pivot moved right",
     kCentredParent,
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {20, 0}, {100, 50}},
     {280, 615, 100, 50}},
    {"a part of the parent between uneven anchors",
     kCentredParent,
     {{0.25f, 0}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
     {260, 490, 200, 150}},
    {"stretched in a parent with a corner pivot",
     kCornerParent,
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10}},
     {55, 65, 190, 90}},
    {"centred in a parent with a corner pivot",
     kCornerParent,
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {3, 4}, {20, 20}},
     {143, 104, 20, 20}},
};
}  // namespace

TEST(UIRectTransform, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent)
{
    for (const RectCase& c : kRectCases)
    {
        UITest::Scene scene;
        SceneObject* parent = scene.Element(nullptr, "Parent", c.parent);
        SceneObject* child = scene.Element(parent, "Child", c.child);
        // The pass is asked for on the child, yet the parent has to be placed by it too, or the
        // world rectangle below would be off.
        UILayout::Rebuild(*child);
        ExpectRect(scene.Rect(child).GetWorldRect(), c.expected, c.name);
        // The local rectangle has its origin at the pivot.
        const Rect local = scene.Rect(child).GetRect();
        // With pivot (0.5, 1) and size 400 x 50, for example, the local corner is (-200, -50).
        ExpectRect(local,
                   {-c.child.pivot.x * c.expected.width, -c.child.pivot.y * c.expected.height,
                    c.expected.width, c.expected.height},
                   std::string(c.name) + " (local)");
    }
}

TEST(UIRectTransform, ThreeLevelsDeepFollowEveryParentsPivotAndSize)
{
    UITest::Scene scene;
    SceneObject* panel = scene.Element(nullptr, "Panel", kCentredParent);
    SceneObject* inner = scene.Element(panel, "Inner", {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {-100, -100}});
    SceneObject* leaf =
        scene.Element(inner, "Leaf", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {5, 5}, {20, 20}});
    UILayout::Rebuild(*leaf);
    // Stretched with a pivot in its corner: the size delta comes off the far edges only.
    ExpectRect(scene.Rect(inner).GetWorldRect(), {160, 490, 300, 200}, "inner");
    // Inner's centre is (160 + 150, 490 + 100) = (310, 590). The offset of 5 puts the leaf's pivot
    // at (315, 595), and half its size comes off that.
    ExpectRect(scene.Rect(leaf).GetWorldRect(), {305, 585, 20, 20}, "leaf");

    // Growing the panel moves and grows everything anchored to it at the next pass.
    scene.Rect(panel).SetSizeDelta({500, 300});
    EXPECT_TRUE(UILayout::Rebuild(*leaf));
    ExpectRect(scene.Rect(inner).GetWorldRect(), {110, 490, 400, 200}, "inner after the panel grew");
    // The leaf stays put although its parents changed: inner's left edge went 50 to the left while
    // its half width grew by 50, so its centre is still at x 310.
    ExpectRect(scene.Rect(leaf).GetWorldRect(), {305, 585, 20, 20}, "leaf after the panel grew");
}

TEST(UIRectTransform, MovesThroughTheTransformBecomePartOfTheAnchoredPosition)
{
    UITest::Scene scene;
    SceneObject* panel = scene.Element(nullptr, "Panel", kCentredParent);
    SceneObject* badge = scene.Element(panel, "Badge", {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 40}});
    UILayout::Rebuild(*badge);
    Transform& t = badge->GetTransform();
    // The panel's top-right corner (560, 790) plus the anchored position (-5, -5).
    EXPECT_EQ(t.GetPosition().XY(), Vector2(555, 785));  // the pivot, in canvas space

    // A tween moves the Transform; the rectangle keeps the move.
    Tweens::LocalMoveX(t, t.GetLocalPosition().x - 30, 0.1f)->SetEase(Ease::Linear);
    // Each step is longer than the tween's 0.1, so the move has ended before the position is read:
    // -5 - 30 = -35.
    scene.Frame(0.2);
    scene.Frame(0.2);
    EXPECT_EQ(scene.Rect(badge).GetAnchoredPosition(), Vector2(-35, -5));

    // The parent widens to the right: the badge stays 35 units inside the right edge.
    scene.Rect(panel).SetSizeDelta({600, 300});
    UILayout::Rebuild(*badge);
    // The panel is centred at x 360, so at 600 wide it starts at 60 and ends at 660. Had the
    // layout pass dropped the tween's move, the badge would start at 660 - 5 - 40 = 615 instead of
    // 585.
    ExpectRect(scene.Rect(badge).GetWorldRect(), {60 + 600 - 35 - 40, 745, 40, 40}, "after the resize");
    EXPECT_FLOAT_EQ(t.GetLocalPosition().z, 0);
}

TEST(UIRectTransform, ScaleAndRotationApplyAboutThePivot)
{
    UITest::Scene scene;
    SceneObject* bar = scene.Element(nullptr, "Bar", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 300}, {100, 20}});
    UILayout::Rebuild(*bar);
    bar->GetTransform().SetLocalScale({2, 3, 1});
    // Half the scaled size lies on each side of the pivot at (200, 300): 200 - 100 = 100 and 300 -
    // 30 = 270.
    ExpectRect(scene.Rect(bar).GetWorldRect(), {100, 270, 200, 60}, "scaled");

    bar->GetTransform().SetLocalScale({1, 1, 1});
    bar->GetTransform().SetLocalEulerAngles({0, 0, 90});
    // The scale was put back to 1 first, so this shows the rotation alone: the upright box around
    // the turned bar swaps width and height.
    ExpectRect(scene.Rect(bar).GetWorldRect(), {190, 250, 20, 100}, "turned a quarter");
    Vector3 corners[4];
    // The corners keep their identity when turned: index 0 is still the bar's own bottom-left
    // corner, which now lies at the bottom right of the surrounding box.
    scene.Rect(bar).GetWorldCorners(corners);
    // Bottom-left corner (-50, -10) turns to (10, -50) around the pivot at (200, 300).
    EXPECT_NEAR(corners[0].x, 210, 1e-3f);
    EXPECT_NEAR(corners[0].y, 250, 1e-3f);
}

TEST(UIRectTransform, TheRootCanvasIsTheScreenInReferenceUnits)
{
    struct ScreenCase
    {
        Vector2 screen;
        float match;
        float scale;
        Vector2 canvas;
    };
    // Match 0 takes the scale from the width over 720, match 1 from the height over 1280, and the
    // canvas is the screen divided by that scale: 1080 / 720 = 1.5 gives a height of 2340 / 1.5 =
    // 1560. On 1440 x 2560 both ratios are 2, so a match of 0.5 must give 2 as well.
    const ScreenCase cases[] = {
        {{720, 1280}, 0, 1, {720, 1280}},
        {{1080, 2340}, 0, 1.5f, {720, 1560}},  // a tall phone keeps the full width
        {{1080, 2340}, 1, 2340.0f / 1280, {1080 * 1280.0f / 2340, 1280}},
        {{1440, 2560}, 0.5f, 2, {720, 1280}},
        {{1536, 2048}, 0, 1536.0f / 720, {720, 960}},  // a tablet gets less height
    };
    for (const ScreenCase& c : cases)
    {
        UITest::Scene scene;
        scene.world.SetScreenSize(c.screen);
        scene.root->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        SceneObject* full = scene.Element(nullptr, "Full", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        UILayout::Rebuild(*full);
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(scene.canvas->GetScaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(scene.canvas->GetCanvasSize().x, c.canvas.x, 1e-2f);
        EXPECT_NEAR(scene.canvas->GetCanvasSize().y, c.canvas.y, 1e-2f);
        ExpectRect(scene.Rect(full).GetWorldRect(), {0, 0, c.canvas.x, c.canvas.y}, "stretched child");
        // The root's own position is the middle of the canvas, while the canvas rectangle starts
        // at (0, 0).
        EXPECT_NEAR(scene.root->GetTransform().GetPosition().x, c.canvas.x / 2, 1e-2f);
    }
}

TEST(UIRectTransform, ARootWithoutAScalerKeepsTheWholeReferenceOnScreen)
{
    struct ScreenCase
    {
        Vector2 screen;
        float scale;
        Vector2 canvas;
    };
    // The smaller of the two ratios wins, so neither side of the canvas falls below 720 x 1280.
    // For 1536 x 2048 they are 2.13 and 1.6; taking 1.6 gives 960 x 1280, where the width-matched
    // scaler in the test above leaves a height of just 960.
    const ScreenCase cases[] = {
        {{540, 960}, 0.75f, {720, 1280}},                // the window as it opens
        {{1080, 2340}, 1.5f, {720, 1560}},               // taller: the width binds
        {{1280, 720}, 0.5625f, {1280 / 0.5625f, 1280}},  // a landscape window: the height binds
        {{1536, 2048}, 1.6f, {960, 1280}},               // a tablet keeps the full height
    };
    for (const ScreenCase& c : cases)
    {
        UITest::Scene scene;
        scene.world.SetScreenSize(c.screen);
        // A panel of the reference's full height hanging from the top edge.
        SceneObject* top =
            scene.Element(nullptr, "Top", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 1280}});
        UILayout::Rebuild(*top);
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        EXPECT_NEAR(scene.canvas->GetScaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(scene.canvas->GetCanvasSize().x, c.canvas.x, 1e-1f);
        EXPECT_NEAR(scene.canvas->GetCanvasSize().y, c.canvas.y, 1e-1f);
        // The reference layout stays whole on the screen: nothing of it past an edge.
        const Rect rect = scene.Rect(top).GetWorldRect();
        // The panel hangs from the top, so its bottom is the canvas height minus 1280: 0 when the
        // height is exactly the reference, 280 on the tall phone. The small tolerance absorbs
        // float rounding.
        EXPECT_GE(rect.y, -1e-2f);
        EXPECT_GE(rect.x, -1e-2f);
        EXPECT_LE(rect.x + rect.width, c.canvas.x + 1e-2f);
    }
}

TEST(UIRectTransform, ScreenPointsConvertThroughTheScaleFactor)
{
    UITest::Scene scene;
    scene.world.SetScreenSize({1080, 2340});  // 1.5 pixels per canvas unit
    SceneObject* box = scene.Element(nullptr, "Box", {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {50, 50}});
    UILayout::Rebuild(*box);
    Vector2 local;
    // Pixels are divided by 1.5 and then measured from the box's pivot, here its corner: (165,
    // 315) becomes (110, 210), minus (100, 200) leaves (10, 10).
    ASSERT_TRUE(scene.Rect(box).ScreenPointToLocalPoint({165, 315}, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
    // The left edge is at 100 canvas units, or 150 pixels, so 151 and 149 fall on either side of
    // it.
    EXPECT_TRUE(scene.Rect(box).ContainsScreenPoint({151, 301}));
    EXPECT_FALSE(scene.Rect(box).ContainsScreenPoint({149, 301}));
    EXPECT_FALSE(scene.Rect(box).ContainsScreenPoint({226, 301}));  // 150.67 canvas units: past the edge
}

TEST(UIRectTransform, EdgeAndStretchHelpersSetAnchorsSizeAndPosition)
{
    UITest::Scene scene;
    SceneObject* panel = scene.Element(nullptr, "Panel", kCentredParent);
    SceneObject* strip = scene.Element(panel, "Strip");
    RectTransform& r = scene.Rect(strip);

    // Each call settles one axis, so both are needed to fix the strip: the top inset gives y = 790
    // - 10 - 40 = 740, the left one x = 160 + 20 = 180.
    r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 100);
    UILayout::Rebuild(*strip);
    ExpectRect(r.GetWorldRect(), {180, 740, 100, 40}, "inset from top-left");

    r.StretchToParent();
    UILayout::Rebuild(*strip);
    ExpectRect(r.GetWorldRect(), {160, 490, 400, 300}, "stretched");

    r.SetAnchors({0, 0}, {0.5f, 1});
    r.SetSizeWithCurrentAnchors(Axis::Horizontal, 50);
    // The anchors now span half of the panel's 400, so a width of 50 needs a delta of 50 - 200 =
    // -150. The vertical axis keeps its delta of 0 and with it the full height of 300.
    EXPECT_EQ(r.GetSizeDelta(), Vector2(-150, 0));
    EXPECT_EQ(r.GetSize(), Vector2(50, 300));
}
