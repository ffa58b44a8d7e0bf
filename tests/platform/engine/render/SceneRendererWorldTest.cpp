/*
 * Builds small 3D worlds and checks how SceneRenderer turns boxes, sprites and particles into the
 * triangles of a DrawList. A Stage holds the world, its camera, a renderer and one list; a test
 * fills the world, calls Build and reads the list, which the next build overwrites. Expected
 * places mostly come from the camera's own projection through Stage::Screen, so these tests ask
 * whether the renderer agrees with the camera rather than with fixed pixels. Painting order is
 * read from the order of the commands, or of the vertices where several boxes may share one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TempFolder.h"
#include "platform/engine/World.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/render/SpriteCatalog.h"
#include "platform/engine/render/SpriteRenderer.h"

using namespace Engine;

namespace
{
// A world with a main camera at the origin looking along +z, on the default 720 x 1280 screen.
struct Stage
{
    Stage()
    {
        SceneObject* object = world.CreateObject("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<Camera>();
        // Unlike the black background expected without a camera, so a background that really came
        // from this camera can be recognised.
        camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    }

    // A box is a unit cube round its position, reaching 0.5 to each side before the scale. The
    // material is made here for this object alone, so changing it in a test touches no other box.
    SceneObject* Box(const std::string& name, Vector3 position, Vector3 scale = Vector3::One(),
                     Color color = Color::White())
    {
        SceneObject* object = world.CreateObject(name);
        object->GetTransform().SetLocalPosition(position);
        object->GetTransform().SetLocalScale(scale);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(name, color));
        return object;
    }
    // The object's name is also its sprite's name, which lets PaintedSprites report the order in
    // terms of the objects. The position is local to the parent. The component belongs to its
    // object in the world; the returned pointer is for changing fields before a build.
    SpriteRenderer* Sprite(const std::string& name, Vector3 position, int order,
                           SceneObject* parent = nullptr)
    {
        SceneObject* object = world.CreateObject(name, parent);
        object->GetTransform().SetLocalPosition(position);
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->atlas = "Clothes";
        sprite->sprite = name;
        sprite->order = order;
        return sprite;
    }
    // Pixels, top-left origin, where the camera puts a world point.
    Vector2 Screen(Vector3 world) const
    {
        // The camera counts y from the bottom and the draw list from the top. The 1280 is the
        // default screen height, so this holds as long as a test leaves the screen size alone.
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, 1280 - p.y};
    }
    // Returns a reference to the one list the stage owns. A second call changes what an earlier
    // reference shows, so a test that compares two builds must copy what it needs first.
    const DrawList& Build()
    {
        renderer.Build(world, list);
        return list;
    }

    // Declared before the renderer and the list, so it is destroyed after them and nothing they
    // refer to in the world goes first.
    World world;
    Camera* camera = nullptr;
    SceneRenderer renderer;
    DrawList list;
};

// A hundredth of a pixel leaves room for float rounding in the two ways of projecting, and for
// little else.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-2f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-2f) << what;
}

// The tolerance of ExpectNear as a plain yes or no, for searches in which most comparisons are
// meant to fail.
bool Near(Vector2 a, Vector2 b)
{
    return std::fabs(a.x - b.x) < 1e-2f && std::fabs(a.y - b.y) < 1e-2f;
}

Rect VertexBounds(const DrawList& list, std::uint32_t first, std::uint32_t count)
{
    // Seeded from a real vertex, so the range must not be empty at the end of the list.
    Vector2 min = list.vertices[first].position, max = min;
    for (std::uint32_t i = first; i < first + count; ++i)
    {
        const Vector2 p = list.vertices[i].position;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// The sprite names of the triangle commands, in painting order.
std::vector<std::string> PaintedSprites(const DrawList& list)
{
    // Gives one name per command, so sprites merged into one command would appear once. Untextured
    // boxes show up as an empty name.
    std::vector<std::string> names;
    for (const DrawCommand& c : list.commands)
        if (c.kind == DrawCommand::Kind::Triangles)
            names.emplace_back(c.sprite.sprite);
    return names;
}
}  // namespace

// The eight corners are worked out apart from the renderer, through the box's transform and the
// camera's projection, and the triangles are then held against them. The cases vary perspective,
// rotation, stretching, mirroring and the camera's own pose.
TEST(SceneRendererWorld, BoxCornersLandWhereTheCameraProjectsThem)
{
    struct Case
    {
        const char* what;
        bool orthographic;
        Vector3 cameraAt, cameraEuler, boxAt, boxEuler, boxScale;
        std::size_t faces;  // visible faces, 0: do not check
    };
    // Seen head-on a cube shows one face, and turned it shows up to three. A negative scale on one
    // axis reverses the winding of the faces, so a renderer that picked the visible ones by local
    // winding alone would show the far sides in the mirrored cases.
    const Case cases[] = {
        {"head-on", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0, 0, 0}, {1, 1, 1}, 1},
        {"turned and stretched",
         false,
         {0, 0, 0},
         {0, 0, 0},
         {0.4f, -0.3f, 6},
         {20, 35, 10},
         {1, 2, 0.5f},
         3},
        {"mirrored head-on", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0, 0, 0}, {1, -1, 1}, 1},
        {"mirrored", false, {0, 0, 0}, {0, 0, 0}, {0.4f, -0.3f, 6}, {20, 35, 10}, {-1, 2, 0.5f}, 3},
        {"camera moved and turned",
         false,
         {1, 2, -3},
         {15, -20, 5},
         {-0.5f, 0.5f, 4},
         {0, 45, 0},
         {1, 1, 1},
         0},
        {"orthographic", true, {0, 1, 0}, {10, 0, 0}, {0.5f, 0, 5}, {0, 30, 0}, {2, 1, 1}, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Stage stage;
        stage.camera->orthographic = c.orthographic;
        stage.camera->GetTransform().SetLocalPosition(c.cameraAt);
        stage.camera->GetTransform().SetLocalEulerAngles(c.cameraEuler);
        SceneObject* box = stage.Box("Box", c.boxAt, c.boxScale, {1, 0, 0, 1});
        box->GetTransform().SetLocalEulerAngles(c.boxEuler);

        const DrawList& list = stage.Build();
        EXPECT_EQ(list.background, stage.camera->backgroundColor);
        EXPECT_EQ(list.worldBoxes, 1);
        ASSERT_EQ(list.commands.size(), 1u);
        const DrawCommand& command = list.commands[0];
        EXPECT_TRUE(command.sprite.Empty());
        ASSERT_EQ(command.count % 3, 0u);
        // A face is two triangles, so three faces make 18 vertices. Nothing is cut here, as these
        // boxes lie wholly in front of the camera.
        if (c.faces)
        {
            EXPECT_EQ(command.count, c.faces * 6);
        }

        Vector2 corners[8];
        // The three bits of i choose the sign on x, y and z. For example i = 5, binary 101, is the
        // corner (0.5, -0.5, 0.5).
        for (int i = 0; i < 8; ++i)
            corners[i] = stage.Screen(box->GetTransform().TransformPoint(
                {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f}));
        // Every vertex is a projected corner, and the visible faces cover the whole silhouette.
        Vector2 min = corners[0], max = corners[0];
        for (Vector2 p : corners)
        {
            min = {std::min(min.x, p.x), std::min(min.y, p.y)};
            max = {std::max(max.x, p.x), std::max(max.y, p.y)};
        }
        for (std::uint32_t i = 0; i < command.count; ++i)
        {
            const DrawVertex& v = list.vertices[command.first + i];
            EXPECT_TRUE(std::any_of(std::begin(corners), std::end(corners),
                                    [&](Vector2 p) { return Near(p, v.position); }))
                << "vertex " << i << " at " << v.position.x << ", " << v.position.y;
            // Shading may darken a face but must keep its hue: red stays above half and green
            // stays exactly zero.
            EXPECT_GT(v.color.r, 0.5f);
            EXPECT_EQ(v.color.g, 0);
        }
        // Matching vertices to corners would still pass with a face missing. Comparing the outline
        // as well catches that, and it catches back faces drawn in place of front ones, which look
        // smaller in perspective.
        const Rect bounds = VertexBounds(list, command.first, command.count);
        ExpectNear({bounds.x, bounds.y}, min, "top-left of the silhouette");
        ExpectNear({bounds.XMax(), bounds.YMax()}, max, "bottom-right of the silhouette");
    }
}

// A point behind the camera has no sensible projection: dividing by its negative depth would throw
// it to the opposite side of the screen. The wall therefore has to be cut in space before it is
// projected.
TEST(SceneRendererWorld, ABoxReachingBehindTheCameraIsCutAtTheNearPlane)
{
    Stage stage;
    // x from 0.1 to 0.3, z from -1.5 to 2.5: the camera at the origin sees its -x side only.
    stage.Box("Wall", {0.2f, 0, 0.5f}, {0.2f, 0.4f, 4});
    const DrawList& list = stage.Build();
    ASSERT_EQ(list.commands.size(), 1u);
    ASSERT_EQ(list.commands[0].count, 6u);  // one quad: the side, from the near plane on
    const float nearZ = stage.camera->nearClipPlane;
    // The side's corners at z -1.5 are replaced by points at the same x and y on the near plane,
    // while those at z 2.5 stay as they are.
    const Vector2 expected[4] = {stage.Screen({0.1f, -0.2f, nearZ}), stage.Screen({0.1f, 0.2f, nearZ}),
                                 stage.Screen({0.1f, -0.2f, 2.5f}), stage.Screen({0.1f, 0.2f, 2.5f})};
    // The check runs both ways. This loop rejects vertices in wrong places, and the next one makes
    // sure that none of the four corners is missing.
    for (const DrawVertex& v : list.vertices)
        EXPECT_TRUE(std::any_of(std::begin(expected), std::end(expected),
                                [&](Vector2 p) { return Near(p, v.position); }))
            << v.position.x << ", " << v.position.y;
    for (Vector2 p : expected)
        EXPECT_TRUE(std::any_of(list.vertices.begin(), list.vertices.end(),
                                [&](const DrawVertex& v) { return Near(p, v.position); }))
            << p.x << ", " << p.y;
}

// The list is painted from front to back of the array, so the farther box has to stand earlier in
// it for the nearer one to cover it.
TEST(SceneRendererWorld, BoxesPaintBackToFront)
{
    Stage stage;
    stage.Box("Near", {0, 0, 3}, Vector3::One(), {1, 0, 0, 1});
    stage.Box("Far", {0, 0, 8}, Vector3::One(), {0, 0, 1, 1});
    // Builds anew at each call, so the second use sees the moved camera. The first vertex belongs
    // to whichever box is painted first.
    auto firstColour = [&]() { return stage.Build().vertices.front().color; };
    EXPECT_GT(firstColour().b, 0);  // the far blue box first

    // From the other side the order turns round.
    stage.camera->GetTransform().SetLocalPosition({0, 0, 12});
    // Turned half round at z 12, the camera has the red box 9 units away and the blue one 4, so
    // red is now the farther of the two.
    stage.camera->GetTransform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_GT(firstColour().r, 0);
    EXPECT_EQ(stage.list.worldBoxes, 2);
}

// Depth decides first and `order` settles ties. The figure's three pieces share depth 5 and sort
// by order into body, hair, top; far at depth 9 paints before them and close at depth 4 after
// them.
TEST(SceneRendererWorld, SpritesStackByOrderAtOneDepthAndNearerOnesPaintLater)
{
    Stage stage;
    SceneObject* figure = stage.world.CreateObject("Figure");
    figure->GetTransform().SetLocalPosition({0, -1, 5});
    // The pieces are created out of order, so painting them as they were created would not pass.
    stage.Sprite("top", {}, 2, figure);
    stage.Sprite("body", {}, 0, figure);
    stage.Sprite("hair", {}, 1, figure);
    // The orders -5 and 10 pull against the depths: if order came before depth, close would be
    // first and far would be last.
    stage.Sprite("close", {0.5f, -1, 4}, -5);  // nearer: in front whatever its order
    stage.Sprite("far", {-0.5f, -1, 9}, 10);

    const DrawList& list = stage.Build();
    EXPECT_EQ(PaintedSprites(list), (std::vector<std::string>{"far", "body", "hair", "top", "close"}));
    EXPECT_EQ(list.worldSprites, 5);

    // A billboard of `size` standing on its pivot (bottom centre) at the object's position.
    const DrawCommand& body = list.commands[1];
    // Command 0 is the far sprite, so the body is at index 1. The pieces name different sprites
    // and so have a command each.
    EXPECT_EQ(body.sprite.atlas, "Clothes");
    const Rect bounds = VertexBounds(list, body.first, body.count);
    ExpectNear({bounds.x, bounds.y}, stage.Screen({-0.5f, 0, 5}), "top-left");
    ExpectNear({bounds.XMax(), bounds.YMax()}, stage.Screen({0.5f, -1, 5}), "bottom-right");
    // uv (0, 0) is the sprite's top-left corner.
    for (std::uint32_t i = body.first; i < body.first + body.count; ++i)
    {
        const DrawVertex& v = list.vertices[i];
        EXPECT_NEAR(v.uv.x, (v.position.x - bounds.x) / bounds.width, 1e-3f);
        EXPECT_NEAR(v.uv.y, (v.position.y - bounds.y) / bounds.height, 1e-3f);
    }
}

TEST(SceneRendererWorld, AGroundSpriteLiesUnderEverythingStandingWhateverItsDepth)
{
    // A floor nearer to the camera than the model standing on it, and farther than a box: the
    // floor paints after the box and before the model (and a farther standing sign).
    Stage stage;
    stage.Box("box", {0, -3, 9});
    stage.Sprite("model", {0, -1, 6}, 0);
    stage.Sprite("sign", {0, 1, 12}, 0);
    // By depth alone the floor, nearest at z 4, would paint last and cover the model at z 6. The
    // ground flag has to move it below all the standing sprites, even the sign at z 12.
    SpriteRenderer* floor = stage.Sprite("floor", {0, -1, 4}, -5);
    floor->ground = true;
    const DrawList& list = stage.Build();
    ASSERT_EQ(list.commands.size(), 4u);
    EXPECT_TRUE(list.commands[0].sprite.Empty()) << "the box comes first";
    // The box is the empty name at the front. The two standing sprites keep their own order from
    // far to near, sign and then model.
    EXPECT_EQ(PaintedSprites(list), (std::vector<std::string>{"", "floor", "sign", "model"}));
}

TEST(SceneRendererWorld, ATrimmedSpritePaintsOnlyItsVisiblePartAndAnEmptyOneNothing)
{
    // A 100 x 200 px sprite whose visible part is x 20..70, y 40..140: the quad shrinks to the
    // same fractions of the 1 x 1 unit billboard, and its uvs keep pointing into the whole sprite.
    TempFolder root;
    std::filesystem::create_directories(root / "SpriteAtlas");
    // The trim reads x, y, width, height in the sprite's own pixels, counted from its top left. A
    // trim of zero size marks a sprite with nothing to see.
    std::ofstream(root / "SpriteAtlas/Clothes#40005.asset") << R"({"atlas": "Clothes", "assetId": 40005,
        "image": "Clothes#40005.png", "width": 256, "height": 256,
        "sprites": {"piece": {"x": 0, "y": 0, "w": 100, "h": 200, "trim": [20, 40, 50, 100]},
                    "blank": {"x": 100, "y": 0, "w": 10, "h": 10, "trim": [0, 0, 0, 0]}}})";
    SpriteCatalog catalog;
    // The result counts atlases and not sprites: one file with two sprites gives 1.
    ASSERT_EQ(catalog.LoadFolder(root.Path()), 1);
    Stage stage;
    // The stage's own renderer was made without a catalog and knows no trims, so a second one
    // builds the same world into the stage's list.
    SceneRenderer trimming(&catalog);
    stage.Sprite("piece", {0, -1, 5}, 0);
    stage.Sprite("blank", {1, -1, 5}, 0);
    trimming.Build(stage.world, stage.list);

    // The blank sprite must leave no command at all, not a command with empty triangles. The
    // assertion also makes commands[0] the piece.
    ASSERT_EQ(PaintedSprites(stage.list), (std::vector<std::string>{"piece"}));
    const DrawCommand& piece = stage.list.commands[0];
    const Rect bounds = VertexBounds(stage.list, piece.first, piece.count);
    // Unit quad from x -0.5..0.5, y -1..0 (pivot bottom centre); visible u 0.2..0.7, v (up) 0.3..0.8.
    ExpectNear({bounds.x, bounds.y}, stage.Screen({-0.3f, -0.2f, 5}), "top-left");
    ExpectNear({bounds.XMax(), bounds.YMax()}, stage.Screen({0.2f, -0.7f, 5}), "bottom-right");
    for (std::uint32_t i = piece.first; i < piece.first + piece.count; ++i)
    {
        const DrawVertex& v = stage.list.vertices[i];
        // Across the smaller quad u runs from 20 / 100 = 0.2 to 70 / 100 = 0.7. The next line does
        // the same for v, from 40 / 200 to 140 / 200. Uvs from 0 to 1 would squeeze the whole
        // sprite into the visible part.
        EXPECT_NEAR(v.uv.x, 0.2f + 0.5f * (v.position.x - bounds.x) / bounds.width, 1e-3f);
        EXPECT_NEAR(v.uv.y, 0.2f + 0.5f * (v.position.y - bounds.y) / bounds.height, 1e-3f);
    }
}

TEST(SceneRendererWorld, AFlatSpriteReachingIntoTheDistanceKeepsItsPictureInPlace)
{
    // A 2 x 10 unit flat sprite lying almost along the view (tilted 80 degrees), starting 1 unit
    // ahead of the camera or reaching behind it. A painter interpolates uvs linearly across each
    // triangle, so at each triangle's centre of pixels the picture shows the mean of its corners'
    // uvs; that texel must sit near where the sprite's own point of that uv projects.
    struct Case
    {
        const char* what;
        // The depth of the pivot edge, where the sprite starts. At -1 the sprite begins behind the
        // camera and has to be cut as well as divided.
        float nearZ;
        float tilt;
    };
    for (const Case& c : {Case{"ahead of the camera", 1, 80}, Case{"reaching behind the camera", -1, 80},
                          Case{"facing the camera", 5, 0}})
    {
        SCOPED_TRACE(c.what);
        Stage stage;
        SpriteRenderer* sprite = stage.Sprite("floor", {0, -1, c.nearZ}, 0);
        // With billboarding off, the sprite keeps the rotation of its transform instead of facing
        // the camera; the tilt below depends on that.
        sprite->billboard = false;
        sprite->size = {2, 10};
        sprite->pivot = {0.5f, 0};
        Transform& transform = sprite->GetSceneObject().GetTransform();
        transform.SetLocalEulerAngles({c.tilt, 0, 0});
        // Ten units tilted by 80 degrees reach 10 * sin 80, about 9.8 units deeper. The check
        // guards the sign of the rotation: tilted the other way, the sprite would run behind the
        // camera and test nothing.
        if (c.tilt > 0)
        {
            ASSERT_GT(transform.TransformPoint({0, 10, 0}).z, c.nearZ + 5) << "the far end must lie ahead";
        }
        // uv (0,0) is the sprite's top-left corner: local x = (u - 0.5) * 2, y = (1 - v) * 10.
        auto pointOf = [&](Vector2 uv) { return transform.TransformPoint({(uv.x - 0.5f) * 2, (1 - uv.y) * 10, 0}); };

        const DrawList& list = stage.Build();
        ASSERT_EQ(PaintedSprites(list), (std::vector<std::string>{"floor"}));
        const DrawCommand& floor = list.commands[0];
        // Facing the camera, the whole sprite is at one depth, so linear uvs are already exact and
        // two triangles are enough.
        if (c.tilt == 0)
        {
            EXPECT_EQ(floor.count, 6u) << "a quad facing the camera needs no cells";
        }
        float worst = 0;
        // Steps through whole triangles. For a linear uv, the mean of the three corners is the
        // value at the centre, so one comparison per triangle measures how far the picture has
        // slipped.
        for (std::uint32_t i = floor.first; i + 2 < floor.first + floor.count; i += 3)
        {
            const DrawVertex* v = &list.vertices[i];
            const Vector2 centre = (v[0].position + v[1].position + v[2].position) * (1.0f / 3);
            const Vector2 meanUv = (v[0].uv + v[1].uv + v[2].uv) * (1.0f / 3);
            const Vector3 world = pointOf(meanUv);
            // Points close to the camera or behind it project to huge or meaningless pixels, so
            // they are skipped together with the centres nobody would see.
            if (world.z <= 0.05f || centre.x < 0 || centre.x > 720 || centre.y < 0 || centre.y > 1280)
                continue;  // off the screen
            const Vector2 shown = stage.Screen(world);
            // Keeps the largest distance in pixels, so a single bad triangle fails the case.
            worst = std::max(worst, std::hypot(shown.x - centre.x, shown.y - centre.y));
        }
        // The screen is 720 x 1280 pixels; two plain triangles would be off by hundreds.
        EXPECT_LT(worst, 12.0f);
    }
}

TEST(SceneRendererWorld, TintFromMaterialMultipliesTheSpriteAndDrawsNoBox)
{
    for (bool tint : {true, false})
    {
        SCOPED_TRACE(tint ? "tinted" : "not tinted");
        Stage stage;
        // The object has a mesh renderer as well as the sprite added next. The sprite takes the
        // box's place whether or not it is tinted, so worldBoxes stays 0 in both rounds.
        SceneObject* skin = stage.Box("skin", {0, 0, 5}, Vector3::One(), {0.5f, 1, 1, 0.5f});
        auto* sprite = skin->AddComponent<SpriteRenderer>();
        sprite->sprite = "skin";
        sprite->color = {1, 0.5f, 1, 1};
        sprite->tintFromMaterial = tint;

        const DrawList& list = stage.Build();
        EXPECT_EQ(list.worldBoxes, 0);
        ASSERT_EQ(list.commands.size(), 1u);
        EXPECT_EQ(list.commands[0].sprite.sprite, "skin");
        // The tint multiplies channel by channel: (0.5, 1, 1, 0.5) times (1, 0.5, 1, 1) is (0.5,
        // 0.5, 1, 0.5), alpha included. Without it the sprite's own colour goes out unchanged.
        const Color expected = tint ? Color{0.5f, 0.5f, 1, 0.5f} : Color{1, 0.5f, 1, 1};
        for (const DrawVertex& v : list.vertices)
            EXPECT_EQ(v.color, expected);
    }
}

// The material's texture name wins when the flag is set and the name is not empty. In the other
// two cases the sprite falls back to its own name.
TEST(SceneRendererWorld, SpriteFromMaterialDrawsTheTextureTheMaterialNames)
{
    struct Case
    {
        const char* texture;
        bool fromMaterial;
        const char* drawn;
    };
    for (const Case& c : {Case{"brows_bold", true, "brows_bold"}, Case{"", true, "brows"},
                          Case{"brows_bold", false, "brows"}})
    {
        SCOPED_TRACE(std::string(c.texture) + (c.fromMaterial ? " from the material" : " own sprite"));
        Stage stage;
        SceneObject* brows = stage.Box("brows", {0, 0, 5});
        // Box gave this object exactly one material of its own, so the front one is the material
        // the sprite will ask.
        brows->GetComponent<MeshRenderer>()->GetSharedMaterials().front()->SetTexture(c.texture);
        auto* sprite = brows->AddComponent<SpriteRenderer>();
        sprite->sprite = "brows";
        sprite->tintFromMaterial = true;
        sprite->spriteFromMaterial = c.fromMaterial;

        const DrawList& list = stage.Build();
        ASSERT_EQ(list.commands.size(), 1u);
        EXPECT_EQ(list.commands[0].sprite.sprite, c.drawn);
    }
}

TEST(SceneRendererWorld, InactiveOrDisabledThingsDrawNothing)
{
    Stage stage;
    SceneObject* group = stage.world.CreateObject("Group");
    SceneObject* box = stage.Box("Box", {0, 0, 5});
    // The group stands at the origin without rotation or scale, so the box is at the same place
    // under its new parent.
    box->SetParent(group);
    stage.Sprite("sprite", {0, 0, 5}, 0, group);
    SceneObject* effect = stage.world.CreateObject("Effect", group);
    effect->GetTransform().SetLocalPosition({0, 0, 5});
    effect->AddComponent<ParticleSystem>();
    // A first build with everything on shows that the three things are in view; without it the
    // empty lists below would prove nothing.
    const DrawList& all = stage.Build();
    EXPECT_EQ(all.worldBoxes, 1);
    EXPECT_EQ(all.worldSprites, 1);
    // Nobody has called Play, so a new particle system runs by itself, with a default burst of 10.
    EXPECT_EQ(all.particles, 10);

    // Switching off the parent alone must hide all three children, whose own switches are still
    // on.
    group->SetActive(false);
    EXPECT_TRUE(stage.Build().vertices.empty());

    group->SetActive(true);
    // With the group active again, each child is now turned off by its own means: the two
    // renderers are disabled and the particle system is stopped.
    box->GetComponent<MeshRenderer>()->SetEnabled(false);
    group->Find("sprite")->GetComponent<SpriteRenderer>()->SetEnabled(false);
    group->Find("Effect")->GetComponent<ParticleSystem>()->Stop();
    EXPECT_TRUE(stage.Build().vertices.empty());

    // No camera: no world, and the default clear colour.
    box->GetComponent<MeshRenderer>()->SetEnabled(true);
    // The box was just enabled again, so an empty list can only be due to the missing camera.
    stage.camera->SetEnabled(false);
    const DrawList& none = stage.Build();
    EXPECT_TRUE(none.vertices.empty());
    EXPECT_EQ(none.background, Color(0, 0, 0, 1));
}

TEST(SceneRendererWorld, ParticlesBurstOutwardsAndFade)
{
    Stage stage;
    SceneObject* effect = stage.world.CreateObject("fx_hit");
    effect->GetTransform().SetLocalPosition({0, 0, 5});
    auto* system = effect->AddComponent<ParticleSystem>();
    system->duration = 1;
    system->burstCount = 12;
    system->startSize = 0.2f;
    system->startColor = {1, 0.9f, 0.5f, 1};
    system->Clear();
    system->Play();  // with the fields above

    const Vector2 centre = stage.Screen({0, 0, 5});
    // Returns the largest distance of a vertex from the burst's centre and passes the strongest
    // alpha out through its parameter. The distance includes the size of the particles, not just
    // how far they have flown.
    auto spread = [&](const DrawList& list, float& alpha)
    {
        float far = 0;
        alpha = 0;
        for (const DrawVertex& v : list.vertices)
        {
            far = std::max(far, Vector2::Distance(v.position, centre));
            alpha = std::max(alpha, v.color.a);
        }
        return far;
    };
    const DrawList& start = stage.Build();
    EXPECT_EQ(start.particles, 12);
    for (const DrawCommand& c : start.commands)
    {
        EXPECT_EQ(c.sprite.atlas, "World");
        EXPECT_EQ(c.sprite.sprite, "particle");
    }
    float startAlpha = 0;
    const float startSpread = spread(start, startAlpha);
    // A copy, because `start` refers to the stage's list and the next build overwrites it.
    const std::vector<DrawVertex> first = start.vertices;

    // Less than a third of the one second duration, so the particles have moved and faded but are
    // still there to measure.
    stage.world.Tick(0.3);
    float laterAlpha = 0;
    const float laterSpread = spread(stage.Build(), laterAlpha);
    EXPECT_GT(laterSpread, startSpread * 2);
    EXPECT_LT(laterAlpha, startAlpha);

    // The burst is a function of the clock: rewound, it draws the same again.
    system->Clear();
    system->Play();
    const DrawList& again = stage.Build();
    ASSERT_EQ(again.vertices.size(), first.size());
    // Compared exactly, without a tolerance: the directions must not come from a random source
    // that moves on between two bursts.
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(again.vertices[i].position, first[i].position);

    // Fifty steps of 1/45 second make about 1.11 seconds, just past the duration of 1. The system
    // has to stop by itself, and its particles have to go with it.
    for (int frame = 0; frame < 50; ++frame)  // past the duration: over
        stage.world.Tick(1.0 / 45);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(stage.Build().particles, 0);
}

// The renderer has to apply an animator's motion to the whole group below it. If pieces moved each
// on their own, clothes would slide over the body.
TEST(SceneRendererWorld, AnAnimatorMovesAllItsPiecesTogether)
{
    Stage stage;
    SceneObject* figure = stage.world.CreateObject("Figure");
    figure->GetTransform().SetLocalPosition({0, -1, 5});
    auto* animator = figure->AddComponent<Animator>();
    // The sprites hang one level deeper than the animator, so looking for it on the direct parent
    // alone would not find it.
    SceneObject* pieces = stage.world.CreateObject("Pieces", figure);
    stage.Sprite("body", {}, 0, pieces)->size = {1, 2};
    stage.Sprite("top", {}, 1, pieces)->size = {1, 2};
    // At depth 6 this sprite is painted before the figure at depth 5, so it is index 0 in the
    // results below, followed by body and top.
    stage.Sprite("still", {1, -1, 6}, 0)->size = {1, 2};  // under no animator, behind

    // Builds and copies the corner points out command by command, so results from different frames
    // can be compared although the list is reused.
    auto quads = [&]()
    {
        const DrawList& list = stage.Build();
        std::vector<std::vector<Vector2>> out;
        for (const DrawCommand& c : list.commands)
        {
            std::vector<Vector2> points;
            for (std::uint32_t i = c.first; i < c.first + c.count; ++i)
                points.push_back(list.vertices[i].position);
            out.push_back(points);
        }
        return out;
    };
    const auto rest = quads();  // no state: no motion
    ASSERT_EQ(rest.size(), 3u);

    // The second argument leaves no time for blending, so the walk is in force from the first
    // frame on.
    animator->CrossFade("walk", 0);
    float largest = 0;
    // Twelve steps of 1/45 second sample about 0.27 seconds. The largest shift is kept over all of
    // them, because a bob passes through its rest position and a single frame could show hardly
    // any motion.
    for (int frame = 0; frame < 12; ++frame)
    {
        stage.world.Tick(1.0 / 45);
        const auto moved = quads();
        ASSERT_EQ(moved.size(), 3u);
        // Exact equality is intended: body and top have the same size and place, so the same
        // motion must give them identical corners.
        EXPECT_EQ(moved[1], moved[2]);  // body and top stay on one another
        EXPECT_EQ(moved[0], rest[0]);   // the other sprite stays put
        for (std::size_t k = 0; k < moved[1].size(); ++k)
            largest = std::max(largest, Vector2::Distance(moved[1][k], rest[1][k]));
    }
    // A walk bobs by a few hundredths of the figure's height: visible, not a jump.
    const float height = stage.Screen({0, -1, 5}).y - stage.Screen({0, 1, 5}).y;
    // The height is that of the two unit tall sprites in pixels. One percent is the least that
    // counts as motion, and a tenth would already be a jump.
    EXPECT_GT(largest, 0.01f * height);
    EXPECT_LT(largest, 0.1f * height);
}
