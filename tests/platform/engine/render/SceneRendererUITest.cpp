/*
 * Builds small UI scenes, runs SceneRenderer::Build over their world and checks the resulting
 * DrawList: vertices in pixels, commands that index into the vertices or the texts, and counters
 * such as uiElements. Canvas units grow upwards from the bottom left while pixels grow downwards
 * from the top, so on the default 1280 pixel high screen canvas y 600 lands on pixel y 680. List
 * order is painting order, and a command carries the sprite, texture, grey flag and clip for its
 * run of vertices. Helpers put coloured boxes and root canvases into a scene, and the colours then
 * serve to recognise the objects among the vertices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/TempFolder.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/SpriteCatalog.h"
#include "platform/engine/ui/UI.h"
#include "platform/engine/ui/UITestScene.h"

using namespace Engine;

namespace
{
// Bounds of vertices [first, first + count), pixels, top-left origin.
Rect VertexBounds(const DrawList& list, std::size_t first, std::size_t count)
{
    // Both corners are seeded from the first vertex, so `first` must be a valid index even when
    // `count` is zero. Starting from {0, 0} instead would stretch the bounds to the screen's
    // corner.
    Vector2 min = list.vertices[first].position, max = min;
    for (std::size_t i = first; i < first + count; ++i)
    {
        const Vector2 p = list.vertices[i].position;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // With y growing downwards, the smallest y is the top edge, which is what Rect holds here.
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// The defaults cover canvas 250..350 by 550..650, which is pixels 250..350 by 630..730 on the
// default screen. Under a parent box the centre counts from that parent's bottom left corner, as
// the mask test's expected rectangles show.
SceneObject* ColouredBox(UITest::Scene& scene, SceneObject* parent, const std::string& name, Color color,
                         Vector2 centre = {300, 600}, Vector2 size = {100, 100})
{
    SceneObject* box = scene.Box(parent, name, centre, size);
    // The box arrives with its Image already on it, so the colour is set on that one rather than
    // on a second component.
    box->GetComponent<Image>()->SetColor(color);
    return box;
}

// Appends one triangle to an image's mesh (in the element's space) and tints the mesh green; or
// throws, to show the frame goes on without it.
class AddTriangle final : public BaseMeshEffect
{
    MIROVA_COMPONENT(AddTriangle)

public:
    // Read again at every ModifyMesh call, so a test can flip it between two builds of the same
    // scene.
    bool fail = false;
    // The mesh is a flat list with three vertices to a triangle, changed in place. What is
    // appended must therefore come in threes.
    void ModifyMesh(const Graphic&, std::vector<UIVertex>& triangles) override
    {
        if (fail)
            throw std::runtime_error("effect failed");
        // Runs before the append, so the new triangle stays red and can be told from the tinted
        // quad. The alpha is kept, which lets the test see that the image's own alpha was already
        // in the mesh.
        for (UIVertex& v : triangles)
            v.color = {0, 1, 0, v.color.a};
        // Point (0, 0) is the element's pivot. The triangle is opaque, so any fading seen on it
        // later was applied after this effect.
        for (Vector2 p : {Vector2{0, 0}, Vector2{10, 0}, Vector2{0, 10}})
            triangles.push_back({p, {0, 0}, {1, 0, 0, 1}});
    }
};

// The object is created without a parent, so its Canvas is a root of its own beside the one the
// scene brings along.
SceneObject* RootCanvas(UITest::Scene& scene, const std::string& name, int sortingOrder)
{
    SceneObject* object = scene.world.CreateObject(name);
    object->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    return object;
}
}  // namespace

// The red channel works as a name tag for each box. Orders -1, 0, 0 and 5 should give 0.2, 0.1,
// 0.3, 0.4: the two canvases in the middle tie and fall back to their order in the tree. The boxes
// are created in another order, so painting in order of creation would fail.
TEST(SceneRendererUI, CanvasesPaintBySortingOrderThenTreeOrder)
{
    UITest::Scene scene;
    ColouredBox(scene, nullptr, "Main", {0.1f, 0, 0, 1});
    ColouredBox(scene, RootCanvas(scene, "Top", 5), "TopBox", {0.4f, 0, 0, 1});
    ColouredBox(scene, RootCanvas(scene, "Under", -1), "UnderBox", {0.2f, 0, 0, 1});
    ColouredBox(scene, RootCanvas(scene, "Same", 0), "SameBox", {0.3f, 0, 0, 1});

    SceneRenderer renderer;
    DrawList list;
    renderer.Build(scene.world, list);
    EXPECT_EQ(list.uiElements, 4);
    // Asserted rather than expected, because the loop below reads up to vertex 23.
    ASSERT_EQ(list.vertices.size(), 24u);  // two triangles each
    // Untextured quads with no clip go out as one command.
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_TRUE(list.commands[0].sprite.Empty());
    const float expected[4] = {0.2f, 0.1f, 0.3f, 0.4f};
    for (std::size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(list.vertices[i * 6].color.r, expected[i]);
        // Canvas (300, 600) +- 50 is y 630..730 from the top of the 1280 pixel screen.
        UITest::ExpectRect(VertexBounds(list, i * 6, 6), {250, 630, 100, 100}, "placement");
    }
}

// Shown ends at 0.8 * 0.5 * 0.5 = 0.2, its own alpha times both groups above it. Clear is
// invisible through its own colour and InHidden through its group, and neither may leave vertices
// or be counted.
TEST(SceneRendererUI, CanvasGroupAlphaMultipliesDownTheTreeAndInvisibleThingsAreLeftOut)
{
    UITest::Scene scene;
    // The panels carry no graphic, so they add nothing to uiElements themselves; they just pass
    // their alpha down.
    SceneObject* panel = scene.Element(nullptr, "Panel");
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    SceneObject* inner = scene.Element(panel, "Inner");
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    ColouredBox(scene, inner, "Shown", {1, 1, 1, 0.8f});
    ColouredBox(scene, inner, "Clear", {1, 1, 1, 0});
    SceneObject* hidden = scene.Element(panel, "Hidden");
    hidden->AddComponent<CanvasGroup>()->SetAlpha(0);
    ColouredBox(scene, hidden, "InHidden", Color::White());

    SceneRenderer renderer;
    DrawList list;
    renderer.Build(scene.world, list);
    EXPECT_EQ(list.uiElements, 1);
    ASSERT_EQ(list.vertices.size(), 6u);
    for (const DrawVertex& v : list.vertices)
        EXPECT_FLOAT_EQ(v.color.a, 0.2f);
}

TEST(SceneRendererUI, ImagesFillPreserveTheirAspectAndCarryTheirSprite)
{
    TempFolder resources;
    std::filesystem::create_directories(resources / "SpriteAtlas");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before LoadFolder reads it.
    std::ofstream(resources / "SpriteAtlas/Icons#40001.asset")
        << R"({"atlas": "Icons", "assetId": 40001, "image": "Icons#40001.png", "width": 64, "height": 128,
              "sprites": {"tall": {"x": 0, "y": 0, "w": 50, "h": 100}}})";
    SpriteCatalog catalog;
    ASSERT_EQ(catalog.LoadFolder(resources.Path()), 1);

    struct Case
    {
        const char* what;
        Image::FillMethod method;
        // What the number means depends on the method: a side for the horizontal and vertical
        // fills, a starting direction for the radial one.
        int origin;
        // A fraction of the whole. Below 1 it also switches the image to the Filled type in the
        // loop.
        float amount;
        bool preserveAspect;
        Rect expected;  // pixels; the element is canvas (200..400, 550..650), y 630..730 from the top
    };
    // The expected sizes follow from the 200 x 100 element: a quarter of the width is 50, half the
    // height is 50, and half a turn clockwise from the bottom covers the left half, x 200..300.
    // The last case fits a 50 x 100 sprite: at height 100 it is 50 wide, centred at 200 + (200 -
    // 50) / 2 = 275.
    const Case cases[] = {
        {"simple", Image::FillMethod::Horizontal, 0, 1, false, {200, 630, 200, 100}},
        {"a quarter from the left",
         Image::FillMethod::Horizontal,
         Image::OriginLeft,
         0.25f,
         false,
         {200, 630, 50, 100}},
        {"half from the top",
         Image::FillMethod::Vertical,
         Image::OriginTop,
         0.5f,
         false,
         {200, 630, 200, 50}},
        {"half a turn from the bottom",
         Image::FillMethod::Radial360,
         Image::Origin360Bottom,
         0.5f,
         false,
         {200, 630, 100, 100}},
        {"preserving a 1:2 sprite", Image::FillMethod::Horizontal, 0, 1, true, {275, 630, 50, 100}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case keeps the list down to one image, so commands[0] is the
        // image under test.
        UITest::Scene scene;
        auto* image = scene.Box(nullptr, "Bar", {300, 600}, {200, 100})->GetComponent<Image>();
        image->SetSprite("40001", "tall");
        image->SetGrey(true);
        // Full images take the Simple path. The fill settings are still set on them below, and the
        // expected rectangles show that they must not change the shape.
        image->SetType(c.amount < 1 ? Image::Type::Filled : Image::Type::Simple);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.amount);
        image->SetPreserveAspect(c.preserveAspect);

        // The renderer gets a pointer to the catalog, which is declared outside the loop and so
        // outlives it. The sprite's 1:2 shape is known from there.
        SceneRenderer renderer(&catalog);
        DrawList list;
        renderer.Build(scene.world, list);
        ASSERT_EQ(list.commands.size(), 1u);
        const DrawCommand& command = list.commands[0];
        EXPECT_EQ(command.sprite.atlas, "40001");
        EXPECT_EQ(command.sprite.sprite, "tall");
        EXPECT_TRUE(command.grey);
        EXPECT_FALSE(command.clip.enabled);
        // The number of triangles is left open, since a radial fill may need another number than a
        // plain quad; they just have to be whole triangles.
        ASSERT_GE(command.count, 3u);
        EXPECT_EQ(command.count % 3, 0u);
        const Rect bounds = VertexBounds(list, command.first, command.count);
        UITest::ExpectRect(bounds, c.expected, "vertices");
        // The sprite is cut, not squeezed: uv follows the position over the whole (fitted) rectangle.
        const Rect full = c.preserveAspect ? c.expected : Rect{200, 630, 200, 100};
        for (std::uint32_t i = command.first; i < command.first + command.count; ++i)
        {
            const DrawVertex& v = list.vertices[i];
            // In the quarter fill the right edge is at x 250, so u must be (250 - 200) / 200 =
            // 0.25 there. A squeezed sprite would already have reached 1.
            EXPECT_NEAR(v.uv.x, (v.position.x - full.x) / full.width, 1e-4f);
            EXPECT_NEAR(v.uv.y, (v.position.y - full.y) / full.height, 1e-4f);
        }
    }
}

TEST(SceneRendererUI, MasksClipTheirChildren)
{
    struct Case
    {
        const char* what;
        bool rectMask;
        bool showMaskGraphic;
        // Expected uiElements: the overflowing child, plus the viewport's own graphic where that
        // is shown. The child lying outside is left out in all three cases.
        int drawn;
    };
    // The RectMask2D case never reads showMaskGraphic; its viewport keeps drawing its image as
    // usual.
    const Case cases[] = {{"Mask hiding its graphic", false, false, 1},
                          {"Mask showing its graphic", false, true, 2},
                          {"RectMask2D", true, true, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        UITest::Scene scene;
        // The viewport: canvas (200..400, 550..650), pixels y 630..730 from the top.
        SceneObject* viewport = ColouredBox(scene, nullptr, "Viewport", {0, 0, 1, 1}, {300, 600}, {200, 100});
        if (c.rectMask)
            viewport->AddComponent<RectMask2D>();
        else
            viewport->AddComponent<Mask>()->SetShowMaskGraphic(c.showMaskGraphic);
        // Centre (100, 50) is the middle of the 200 x 100 viewport, canvas (300, 600). With size
        // 300 the child covers x 150..450 and y 450..750, so its top edge is at pixel 1280 - 750 =
        // 530.
        ColouredBox(scene, viewport, "Overflowing", {1, 0, 0, 1}, {100, 50}, {300, 300});
        // Its centre is at canvas x 200 - 500 = -300, far from the viewport, so the clip would
        // leave nothing of it.
        ColouredBox(scene, viewport, "Outside", {0, 1, 0, 1}, {-500, 50});

        SceneRenderer renderer;
        DrawList list;
        renderer.Build(scene.world, list);
        EXPECT_EQ(list.uiElements, c.drawn);
        // The overflowing child (red) is drawn whole, with the viewport as its clip.
        const auto red = std::find_if(list.vertices.begin(), list.vertices.end(),
                                      [](const DrawVertex& v) { return v.color == Color(1, 0, 0, 1); });
        // Checked before the iterator is turned into an index, since the bounds below read six
        // vertices from there.
        ASSERT_NE(red, list.vertices.end());
        const auto at = static_cast<std::uint32_t>(red - list.vertices.begin());
        UITest::ExpectRect(VertexBounds(list, at, 6), {150, 530, 300, 300}, "child, before clipping");
        for (const DrawCommand& command : list.commands)
        {
            ASSERT_TRUE(command.clip.enabled);  // the viewport's own graphic too
            UITest::ExpectRect(command.clip.rect, {200, 630, 200, 100}, "clip");
        }
    }
}

TEST(SceneRendererUI, TextGetsPixelSizesFromTheCanvasScale)
{
    UITest::Scene scene;
    scene.world.SetScreenSize({1440, 2560});  // two pixels per canvas unit
    // Anchors (0, 0) to (1, 1) with no extra size stretch the panel over the whole canvas, so the
    // label's bottom left anchor is the canvas corner and its position reads as canvas units.
    SceneObject* panel = scene.Element(nullptr, "Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    UITest::Placement p;
    p.anchorMin = p.anchorMax = {0, 0};
    p.position = {300, 600};
    p.size = {200, 50};
    SceneObject* label = scene.Element(panel, "Label", p);
    auto* text = label->AddComponent<Text>();
    // The colour tag splits the text in two runs, "Hi" and " there", which is the count checked
    // below.
    text->SetText("<color=#FF0000>Hi</color> there");
    text->SetFontSize(20);
    text->SetLineSpacing(1.5f);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor({0, 0, 1, 0.5f});
    auto* outline = label->AddComponent<Outline>();
    outline->SetEffectColor({0, 0, 0, 1});
    outline->SetEffectDistance({2, -3});

    SceneRenderer renderer;
    DrawList list;
    renderer.Build(scene.world, list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].kind, DrawCommand::Kind::Text);
    ASSERT_EQ(list.texts.size(), 1u);
    // For a Text command `first` indexes list.texts, where a Triangles command indexes
    // list.vertices. The kind has to be checked before it is used.
    const DrawText& block = list.texts[list.commands[0].first];
    EXPECT_FLOAT_EQ(block.fontSize, 40);
    EXPECT_FLOAT_EQ(block.runScale, 2);
    // Addresses are compared: the block points at the Text component's own runs and holds no copy.
    // The label must therefore stay alive and unchanged for as long as the list is read.
    EXPECT_EQ(block.runs, &text->GetRuns());
    ASSERT_EQ(block.runs->size(), 2u);
    // Canvas (200..400, 575..625) is pixels (400..800, 1150..1250): y 1310..1410 from the top.
    UITest::ExpectRect(block.rect, {400, 1310, 400, 100}, "rect");
    EXPECT_EQ(block.alignment, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(block.lineSpacing, 1.5f);
    EXPECT_EQ(block.color, Color(0, 0, 1, 0.5f));
    EXPECT_FLOAT_EQ(block.alpha, 0.5f);  // the group's; the runs carry the text's own alpha
    EXPECT_TRUE(block.outline);
    EXPECT_EQ(block.outlineColor, Color(0, 0, 0, 1));  // the painter fades it with the runs
    // The distance (2, -3) doubles with the canvas scale and its y changes sign, because pixels
    // grow downwards: (4, 6).
    EXPECT_EQ(block.outlineDistance, Vector2(4, 6));
}

// A text inside a scaled element takes its letters' size from it, as its rectangle does: a
// bubble at half size shows half-size words, and one scaled to nothing shows none.
TEST(SceneRendererUI, TextScalesWithTheTransformsAboveIt)
{
    UITest::Scene scene;
    scene.world.SetScreenSize({1440, 2560});  // two pixels per canvas unit
    SceneObject* bubble =
        scene.Element(nullptr, "Bubble", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
    UITest::Placement p;
    p.size = {300, 100};
    SceneObject* label = scene.Element(bubble, "Label", p);
    auto* text = label->AddComponent<Text>();
    text->SetText("Psst!");
    text->SetFontSize(30);
    auto* outline = label->AddComponent<Outline>();
    outline->SetEffectDistance({2, -2});

    // The expected size is 30 units * 2 pixels * scale, so 60, 30 and nothing at all.
    struct Case
    {
        float scale;
        bool drawn;
        float fontSize;
    };
    // The same bubble is rescaled between builds, so the scale has to be taken from the transform
    // at each Build. The fresh list shows that nothing comes from the round before.
    for (const Case c : {Case{1, true, 60}, Case{0.5f, true, 30}, Case{0, false, 0}})
    {
        bubble->GetTransform().SetLocalScale({c.scale, c.scale, 1});
        SceneRenderer renderer;
        DrawList list;
        renderer.Build(scene.world, list);
        // At scale 0 there must be no block at all, rather than a block with font size 0. The
        // assertion also guards texts[0] below.
        ASSERT_EQ(list.texts.size(), c.drawn ? 1u : 0u) << "scale " << c.scale;
        if (!c.drawn)
            continue;
        const DrawText& block = list.texts[0];
        EXPECT_FLOAT_EQ(block.fontSize, c.fontSize) << "scale " << c.scale;
        EXPECT_FLOAT_EQ(block.runScale, 2 * c.scale);
        EXPECT_FLOAT_EQ(block.rect.width, 600 * c.scale) << "the rectangle shrinks with the letters";
        EXPECT_EQ(block.outlineDistance, Vector2(4 * c.scale, 4 * c.scale));
    }
}

// Three steps have to run in this order: the mesh effect, then the outline, then the group's
// alpha. Each build below shows a part of it through vertex counts and alphas.
TEST(SceneRendererUI, MeshEffectsChangeAnImagesMeshBeforeItsOutlineAndTheGroupAlpha)
{
    UITest::Scene scene;
    // The box's pivot (its centre) is the origin of its own space: canvas (300, 600).
    SceneObject* box = ColouredBox(scene, nullptr, "Box", {1, 1, 1, 0.5f});
    box->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* effect = box->AddComponent<AddTriangle>();
    SceneRenderer renderer;
    DrawList list;
    renderer.Build(scene.world, list);
    ASSERT_EQ(list.vertices.size(), 9u) << "the quad's two triangles and the appended one";
    // The quad has 0.5 * 0.5 = 0.25. The appended triangle was opaque and ends at 1 * 0.5, which
    // shows that the group fades the mesh after the effect has changed it.
    EXPECT_EQ(list.vertices[0].color, (Color{0, 1, 0, 0.25f})) << "the graphic's alpha, then the group's";
    EXPECT_EQ(list.vertices[6].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(list.vertices[6].position, (Vector2{300, 680}));  // pixels, y down

    box->AddComponent<Outline>()->SetEffectColor({0, 0, 0, 1});
    renderer.Build(scene.world, list);
    // Nine vertices five times make 45. An outline made before the effect would give 6 * 5 + 3 =
    // 33, and a list that kept the previous build would give 54.
    EXPECT_EQ(list.vertices.size(), 9u * 5) << "four outline copies of the changed mesh, then the mesh";

    // Created before the failing build, so that the message logged during it is captured.
    LogCapture log;
    effect->fail = true;
    renderer.Build(scene.world, list);
    EXPECT_TRUE(log.Contains("effect failed"));
    // A lower bound, because the outline is still on the box and may add its copies to the quad's
    // six vertices.
    EXPECT_GE(list.vertices.size(), 6u) << "the image is still drawn";
}

// A form camera stands on its stage's graphic: right after the stage and before what follows it,
// the objects of its layers under the canvas paint where the canvas puts them, cut to the stage.
// The main camera, which could see them too, leaves them to it; an object of another layer under
// the canvas stays the world's.
TEST(SceneRendererUI, AFormCameraPaintsItsLayersRightOverItsGraphicCutToIt)
{
    constexpr int kStageLayer = 9;
    UITest::Scene scene;
    SceneObject* eye = scene.world.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    // Placed in front of the stage and looking along +z, so the main camera has the stage's
    // objects in view and could paint them itself.
    eye->GetTransform().SetLocalPosition({300, 600, -500});
    eye->AddComponent<Camera>();
    SceneObject* stage = ColouredBox(scene, nullptr, "Stage", {0.2f, 0, 0, 1}, {300, 600}, {200, 200});
    auto* lens = stage->AddComponent<Camera>();
    lens->orthographic = true;
    // The lens sits in the stage's own plane and the model is centred on it, reaching 75 units to
    // either side. A near plane behind the lens keeps the front half from being cut away.
    lens->nearClipPlane = -1000;
    lens->farClipPlane = 1000;
    lens->cullingMask = 1 << kStageLayer;
    // Makes a box under the stage, with position and scale in canvas units. Since the parent is
    // the stage, which layer the box is on decides which camera paints it.
    auto solid = [&](const std::string& name, int layer, Vector3 position, Vector3 scale, Color color)
    {
        SceneObject* object = scene.world.CreateObject(name, stage);
        object->SetLayer(layer);
        object->GetTransform().SetLocalPosition(position);
        object->GetTransform().SetLocalScale(scale);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(name, color));
    };
    // Wider than the stage, so only the cut keeps it inside.
    solid("Model", kStageLayer, {0, 0, 0}, {300, 150, 150}, {0, 0, 1, 1});
    // Layer 0 is not in the lens's mask, so this box belongs to the main camera although it hangs
    // under the same stage.
    solid("Prop", 0, {0, 0, 0}, {50, 50, 50}, {0, 1, 0, 1});
    ColouredBox(scene, nullptr, "Above", {0.4f, 0, 0, 1});

    SceneRenderer renderer;
    DrawList list;
    renderer.Build(scene.world, list);
    // Model and Prop are counted once each. A model painted by both cameras would make it 3.
    EXPECT_EQ(list.worldBoxes, 2);
    // Index of the first vertex whose colour passes the test, or vertices.size() if there is none.
    // Vertices lie in painting order, so comparing two such indices compares who paints first.
    auto first = [&](const std::function<bool(Color)>& is)
    {
        const auto at = std::find_if(list.vertices.begin(), list.vertices.end(),
                                     [&](const DrawVertex& v) { return is(v.color); });
        return static_cast<std::size_t>(at - list.vertices.begin());
    };
    // World boxes may be shaded, so they are recognised by which channels are zero. UI colours
    // come through unchanged and can be matched exactly.
    const std::size_t prop = first([](Color c) { return c.g > 0 && c.b == 0; });
    const std::size_t stageAt = first([](Color c) { return c.r == 0.2f; });
    const std::size_t model = first([](Color c) { return c.b > 0 && c.r == 0; });
    const std::size_t above = first([](Color c) { return c.r == 0.4f; });
    // One bound is enough for all four: the comparisons below chain prop < stage < model < above,
    // and an index below a valid one is valid too.
    ASSERT_LT(above, list.vertices.size());
    EXPECT_LT(prop, stageAt) << "the world's own box paints under the UI";
    EXPECT_LT(stageAt, model) << "the model paints over its stage";
    EXPECT_LT(model, above) << "what follows the stage paints over the model";

    // Its front face, centred on the stage's centre (300, 600): y 680 from the top.
    const std::size_t modelCount = above - model;
    // The scale 300 x 150 round pixel (300, 680) gives x 150..450 and y 605..755. The vertices
    // still reach past the stage, so the cut has to come from the clip and not from the geometry.
    UITest::ExpectRect(VertexBounds(list, model, modelCount), {150, 605, 300, 150}, "model");
    // Looking for a command that starts exactly at the model's first vertex also proves that the
    // model did not join the stage's command, which would have put it under the stage's clip
    // state.
    const auto command = std::find_if(list.commands.begin(), list.commands.end(),
                                      [&](const DrawCommand& c)
                                      { return c.kind == DrawCommand::Kind::Triangles && c.first == model; });
    ASSERT_NE(command, list.commands.end());
    EXPECT_TRUE(command->clip.enabled);
    UITest::ExpectRect(command->clip.rect, {200, 580, 200, 200}, "cut");
}

TEST(SceneRendererUI, ARawImageIsAQuadOverItsRunTimeTextureANullOneAPlainRectangleAndAnEmptyOneNothing)
{
    UITest::Scene scene;
    UITest::Placement p;
    p.anchorMin = p.anchorMax = {0, 0};
    p.position = {300, 600};
    p.size = {200, 100};
    const auto picture = std::make_shared<Texture2D>(4, 2);
    const auto released = std::make_shared<Texture2D>(4, 2);
    // Leaves a texture object of size zero. The pointer is not null, so this case must be told
    // from the one without a texture, which does draw.
    released->Reinitialize(0, 0);
    const struct
    {
        const char* name;
        std::shared_ptr<Texture2D> texture;
        bool drawn;
    } cases[] = {{"with a picture", picture, true},
                 {"without a texture", nullptr, true},
                 {"with a released picture", released, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        SceneObject* object = scene.Element(nullptr, "Video", p);
        auto* raw = object->AddComponent<RawImage>();
        raw->SetColor({1, 1, 1, 0.5f});
        raw->SetTexture(c.texture);

        SceneRenderer renderer;
        DrawList list;
        renderer.Build(scene.world, list);
        if (!c.drawn)
        {
            EXPECT_TRUE(list.commands.empty());
            EXPECT_EQ(list.uiElements, 0);
        }
        else
        {
            ASSERT_EQ(list.commands.size(), 1u);
            const DrawCommand& command = list.commands[0];
            // The command holds a plain pointer, null in the case without a texture, so the
            // texture has to outlive the list.
            EXPECT_EQ(command.texture, c.texture.get());
            EXPECT_TRUE(command.sprite.Empty());
            ASSERT_EQ(command.count, 6u);
            // Canvas (300, 600) +- (100, 50) is x 200..400, y 630..730 from the top.
            UITest::ExpectRect(VertexBounds(list, command.first, 6), {200, 630, 200, 100}, "placement");
            for (std::uint32_t i = command.first; i < command.first + 6; ++i)
            {
                // The quad's corners are at x 200 or 400 and y 630 or 730, so comparing with the
                // centre (300, 680) tells which corner a vertex is.
                const DrawVertex& v = list.vertices[i];
                // The texture's top-left corner (uv 0, 0) at the element's top-left.
                EXPECT_FLOAT_EQ(v.uv.x, v.position.x < 300 ? 0.0f : 1.0f);
                EXPECT_FLOAT_EQ(v.uv.y, v.position.y < 680 ? 0.0f : 1.0f);
                EXPECT_FLOAT_EQ(v.color.a, 0.5f);
            }
        }
        // The cases share one scene. The element is destroyed and a frame run before the next one
        // is added, since a leftover would add to the next list and break its counts.
        scene.world.Destroy(object);
        scene.Frame();
    }
}

// All three elements lie in the same place and differ in texture alone. One quad and then two
// joined ones are expected: ignoring the texture would give a single command of 18 vertices, never
// joining would give three.
TEST(SceneRendererUI, RawImagesOfDifferentTexturesStayApartAndOfOneTextureShareACommand)
{
    UITest::Scene scene;
    const auto first = std::make_shared<Texture2D>(2, 2);
    const auto second = std::make_shared<Texture2D>(2, 2);
    for (const auto& texture : {first, second, second})
    {
        UITest::Placement p;
        p.anchorMin = p.anchorMax = {0, 0};
        p.position = {300, 600};
        scene.Element(nullptr, "Video", p)->AddComponent<RawImage>()->SetTexture(texture);
    }
    SceneRenderer renderer;
    DrawList list;
    renderer.Build(scene.world, list);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].texture, first.get());
    EXPECT_EQ(list.commands[0].count, 6u);
    EXPECT_EQ(list.commands[1].texture, second.get());
    EXPECT_EQ(list.commands[1].count, 12u);
}
