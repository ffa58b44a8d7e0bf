// The mesh-effect widgets as the scene renderer draws them: Gradient recolours an image's
// vertices (and asks the painter to recolour a text's glyphs), Underline asks for a line under
// a text, RoundRectGraphic rounds an image's corners through its material.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/ui/UITestScene.h"
#include "shell/GameComponents.h"
#include "ui/Gradient.h"
#include "ui/RoundRectGraphic.h"
#include "ui/Underline.h"

namespace
{
using Engine::Color;
using Engine::DrawList;

// The tests build small scenes from JSON, run a frame, and check what the scene renderer puts into
// its draw list: vertex colours and positions, or the effects attached to a text block. One test
// instead calls the gradient on a bare mesh, without a scene object. Results are read in screen
// pixels with y running down, while the JSON places elements in canvas units with y running up. On
// the default canvas, 1280 high, an element 100 high centred at y 600 covers 550 to 650, which
// comes out as pixels 630 to 730.
constexpr Color kTop{1, 0.5f, 0, 1};
// The JSON in the tests repeats both colours as plain arrays, so a change to either constant has
// to be made there too.
constexpr Color kBottom{0, 0, 1, 1};

class MeshEffectsTest : public ::testing::Test
{
protected:
    // The JSON names components by type, so the game's own types have to be registered before the
    // first Build.
    MeshEffectsTest() { Mirova::RegisterGameComponents(); }

    // Hangs the parsed object under the scene root and runs one frame, so a caller sees it after
    // layout and after its components have started.
    Engine::SceneObject* Build(const std::string& json)
    {
        Engine::SceneObject* object = scene.world.Instantiate(nlohmann::json::parse(json), scene.root);
        scene.Frame();
        return object;
    }
    // Fills the fixture's one list again and returns a reference to it, so a later Draw changes
    // what an earlier caller still holds.
    const DrawList& Draw()
    {
        renderer.Build(scene.world, list);
        return list;
    }

    UITest::Scene scene;
    Engine::SceneRenderer renderer;
    DrawList list;
};

// Colours compared to a thousandth.
void ExpectColor(Color actual, Color expected, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

TEST_F(MeshEffectsTest, AGradientRunsFromTheBottomColourToTheTopOneUpOrAcross)
{
    for (bool leftToRight : {false, true})
    {
        SCOPED_TRACE(leftToRight ? "left to right" : "bottom to top");
        // Removes the bar of the previous pass; left in place it would add its own six vertices to
        // the count below. In the first pass there is no bar yet.
        scene.world.Destroy(scene.root->Find("Bar"));
        Engine::SceneObject* bar =
            Build(std::string(R"({"name": "Bar", "components": [{"type": "RectTransform",
            "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [300, 600], "sizeDelta": [200, 100]},
            {"type": "Image"}, {"type": "CanvasGroup", "alpha": 0.5},
            {"type": "Gradient", "topColor": [1, 0.5, 0, 1], "bottomColor": [0, 0, 1, 1], "IsLeftToRight": )") +
                  (leftToRight ? "true" : "false") + "}]}");
        ASSERT_NE(bar->GetComponent<Mirova::Gradient>(), nullptr);
        const DrawList& drawn = Draw();
        // A plain image is two triangles, so six vertices: the effect recolours the mesh without
        // adding to it.
        ASSERT_EQ(drawn.vertices.size(), 6u);
        for (const Engine::DrawVertex& v : drawn.vertices)
        {
            // Pixels, y down: the bar spans x 200..400, y 630..730.
            const float t = leftToRight ? (v.position.x - 200) / 200 : (730 - v.position.y) / 100;
            // Going up, y 730 gives t 0 and the bottom colour, y 630 gives t 1 and the top colour.
            // Going across, x 200 gives 0 and x 400 gives 1.
            Color expected = Color::Lerp(kBottom, kTop, t);
            expected.a *= 0.5f;  // the group's alpha applies after the effect
            ExpectColor(v.color, expected, "vertex");
        }
    }
}

TEST_F(MeshEffectsTest, AGradientOverAMeshOfNoExtentTakesTheBottomColour)
{
    Mirova::Gradient gradient;
    gradient.topColor = kTop;
    gradient.bottomColor = kBottom;
    Engine::Image image;
    for (bool leftToRight : {false, true})
    {
        gradient.IsLeftToRight = leftToRight;
        // A flat strip: every vertex at one height (and one x for the other axis).
        std::vector<Engine::UIVertex> mesh;
        for (Engine::Vector2 p : {Engine::Vector2{0, 5}, {0, 5}, {0, 5}})
            mesh.push_back({p, {0, 0}, Color::White()});
        // All three vertices share one point, so the extent is 0 on both axes and a position
        // divided by it would be 0 / 0. The colour check would fail on the resulting NaN, as no
        // comparison with NaN holds.
        gradient.ModifyMesh(image, mesh);
        for (const Engine::UIVertex& v : mesh)
            ExpectColor(v.color, kBottom, leftToRight ? "zero width" : "zero height");
    }
}

TEST_F(MeshEffectsTest, TextEffectsReachTheTextBlockInPixels)
{
    // A canvas of 1.5 pixels per unit: lengths scale with it.
    scene.world.SetScreenSize({1080, 1920});
    // Built after the screen size is set, so that the frame inside Build already lays out at the
    // larger scale.
    Build(R"({"name": "Link", "components": [{"type": "RectTransform", "sizeDelta": [300, 60]},
        {"type": "Text", "text": "Privacy Policy"},
        {"type": "Underline", "UnderlineColor": [1, 1, 0, 1], "LineOffset": 2, "LineThickness": 3},
        {"type": "Gradient", "topColor": [1, 0.5, 0, 1], "bottomColor": [0, 0, 1, 1]}]})");
    Build(
        R"({"name": "Plain", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "Plain"}]})");
    const DrawList& drawn = Draw();
    ASSERT_EQ(drawn.texts.size(), 2u);
    const Engine::TextEffects& link = drawn.texts[0].effects;
    EXPECT_TRUE(link.underline);
    EXPECT_EQ(link.underlineColor, (Color{1, 1, 0, 1}));
    // The offset of 2 units becomes 2 x 1.5 = 3 pixels, and the thickness of 3 units becomes 4.5.
    EXPECT_FLOAT_EQ(link.underlineOffset, 3);
    EXPECT_FLOAT_EQ(link.underlineThickness, 4.5f);
    EXPECT_TRUE(link.gradient);
    EXPECT_EQ(link.gradientTop, kTop);
    EXPECT_EQ(link.gradientBottom, kBottom);
    EXPECT_FALSE(link.gradientLeftToRight);
    // The second text carries no effect components, so effects left over from the text before it
    // would show up here.
    EXPECT_FALSE(drawn.texts[1].effects.underline);
    EXPECT_FALSE(drawn.texts[1].effects.gradient);
}

TEST_F(MeshEffectsTest, AnUnderlineOnAnElementWithoutTextRemovesItself)
{
    // The capture has to exist before Build, because the message is logged while the object is
    // created or in its first frame.
    Engine::LogCapture log;
    Engine::SceneObject* box = Build(R"({"name": "Box", "components": [{"type": "RectTransform"},
        {"type": "Image"}, {"type": "Underline"}]})");
    EXPECT_EQ(box->GetComponent<Mirova::Underline>(), nullptr);
    EXPECT_TRUE(log.Contains("Underline 'Box': the element has no text"));
}

TEST_F(MeshEffectsTest, RoundedCornersCutTheImageAndFollowItsSize)
{
    Engine::SceneObject* panel = Build(R"({"name": "Panel", "components": [{"type": "RectTransform",
        "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [300, 600], "sizeDelta": [200, 100]},
        {"type": "Image", "color": [0.1, 0.1, 0.1, 1]},
        {"type": "RoundRectGraphic", "shader": "UI/RoundRect", "cornerArea": 20}]})");
    auto* round = panel->GetComponent<Mirova::RoundRectGraphic>();
    ASSERT_NE(round->GetMaterial(), nullptr);
    // The image holds the very same material object, so the size and radius set on it by the
    // graphic apply to what the image draws.
    EXPECT_EQ(panel->GetComponent<Engine::Image>()->GetMaterial(), round->GetMaterial());
    EXPECT_FLOAT_EQ(round->GetMaterial()->GetFloat("_Width"), 200);
    EXPECT_FLOAT_EQ(round->GetMaterial()->GetFloat("_Height"), 100);
    EXPECT_FLOAT_EQ(round->GetMaterial()->GetFloat("_RoundRadius"), 20);

    // Pixels: x 200..400, y 630..730. The corners are cut: no vertex lies within the corner's
    // square outside its arc; every vertex is within the rectangle and the arcs.
    auto expectRounded = [this](float x0, float y0, float x1, float y1, float radius)
    {
        const DrawList& drawn = Draw();
        // Square corners would give exactly six vertices, so a cut outline needs more. The
        // assertion leaves only this lambda when it fails; the test goes on after the call.
        ASSERT_GT(drawn.vertices.size(), 6u);
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const Engine::DrawVertex& v : drawn.vertices)
        {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
            // (cx, cy) is the point nearest to the vertex in the rectangle shrunk by the radius.
            // For the first call a vertex at (200, 650) gives (220, 650), a distance of 20, and
            // passes; the uncut corner (200, 630) gives (220, 650), a distance of about 28.3, and
            // fails.
            const float cx = std::clamp(v.position.x, x0 + radius, x1 - radius);
            const float cy = std::clamp(v.position.y, y0 + radius, y1 - radius);
            EXPECT_LE(std::hypot(v.position.x - cx, v.position.y - cy), radius + 1e-3f)
                << "(" << v.position.x << ", " << v.position.y << ")";
        }
        // The distance check alone would also accept a shape that is too small, so the outline
        // must reach all four edges.
        EXPECT_NEAR(minX, x0, 1e-3f);
        EXPECT_NEAR(maxX, x1, 1e-3f);
        EXPECT_NEAR(minY, y0, 1e-3f);
        EXPECT_NEAR(maxY, y1, 1e-3f);
    };
    expectRounded(200, 630, 400, 730, 20);

    // The panel grows about its centre at x 300, so 300 units of width span 150 to 450.
    panel->GetComponent<Engine::RectTransform>()->SetSizeDelta({300, 100});
    // The new size reaches the material and the mesh through a frame, not through the setter
    // alone.
    scene.Frame();
    EXPECT_FLOAT_EQ(round->GetMaterial()->GetFloat("_Width"), 300);
    expectRounded(150, 630, 450, 730, 20);
}

TEST_F(MeshEffectsTest, AMissingOrUnknownShaderLeavesTheCornersSquare)
{
    for (const char* shader : {"", "UI/Blur"})
    {
        SCOPED_TRACE(shader);
        // A fresh capture for each shader, so the second pass cannot succeed on the message of the
        // first.
        Engine::LogCapture log;
        scene.world.Destroy(scene.root->Find("Panel"));
        Engine::SceneObject* panel =
            Build(std::string(R"({"name": "Panel", "components": [{"type": "RectTransform"},
            {"type": "Image"}, {"type": "RoundRectGraphic", "cornerArea": 20, "shader": ")") +
                  shader + R"("}]})");
        EXPECT_EQ(panel->GetComponent<Mirova::RoundRectGraphic>()->GetMaterial(), nullptr);
        EXPECT_EQ(panel->GetComponent<Engine::Image>()->GetMaterial(), nullptr);
        EXPECT_TRUE(log.Contains("the corners stay square"));
        // Without a material the image falls back to its two plain triangles. The count also
        // relies on the panel of the previous pass having been destroyed.
        EXPECT_EQ(Draw().vertices.size(), 6u);
    }
}

}  // namespace
