/*
 * Checks materials from reading to sharing: how JSON becomes a Material, how a MeshRenderer holds
 * its list, and how .mat files load as assets. The renderer tests turn on pointer identity, since
 * GetSharedMaterials hands out the entries as they are while GetMaterials first replaces them with
 * copies owned by that renderer. Bad input is expected to give null together with an error text or
 * a logged warning.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "TempFolder.h"
#include "platform/engine/Asset.h"
#include "platform/engine/BuiltinResources.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace
{
// Builds an object with two materials, one with a hex colour and one with a number list and a
// texture. Each call reads the template anew.
SceneObject* MakeBody(World& world)
{
    return world.Instantiate(nlohmann::json::parse(R"({
        "name": "Gbody1",
        "components": [{"type": "MeshRenderer", "materials": [
            {"name": "skin", "color": "#FF8000"},
            {"name": "eye", "color": [0, 0, 1, 0.5], "texture": "eye_tex"}]}]
    })"));
}
}  // namespace

TEST(EngineMaterial, ReadsHexAndListColoursAndRefusesBadShapes)
{
    auto m = Material::FromJson(nlohmann::json::parse(R"({"name": "a", "color": "#FF000080"})"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetName(), "a");
    EXPECT_NEAR(m->GetColor().r, 1, 1e-6);
    EXPECT_NEAR(m->GetColor().a, 128 / 255.0, 1e-6);
    // An object without a colour is valid and gives white.
    EXPECT_EQ(Material::FromJson(nlohmann::json::parse(R"({})"))->GetColor(), Color::White());

    // One fault per text: not an object, five hex digits, digits that are not hex, a channel that
    // is no number, and a name that is no string. Each must return null and fill the error.
    for (const char* bad : {R"([1])", R"({"color": "#12345"})", R"({"color": "#GG0000"})",
                            R"({"color": [1, "x", 0]})", R"({"name": 3})"})
    {
        std::string error;
        EXPECT_FALSE(Material::FromJson(nlohmann::json::parse(bad), &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(Material::ParseHexColor("00FF00"), (Color{0, 1, 0, 1})) << "the '#' may be left out";
}

TEST(EngineMeshRenderer, TemplateMaterialsAreReadAndSurviveACopy)
{
    World world;
    SceneObject* body = MakeBody(world);
    auto* renderer = body->GetComponent<MeshRenderer>();
    ASSERT_EQ(renderer->GetMaterialCount(), 2u);
    EXPECT_EQ(renderer->GetSharedMaterial()->GetName(), "skin");
    // The green part of "#FF8000" is 0x80, so 128 of 255.
    EXPECT_NEAR(renderer->GetSharedMaterials()[0]->GetColor().g, 128 / 255.0, 1e-6);
    EXPECT_EQ(renderer->GetSharedMaterials()[1]->GetTexture(), "eye_tex");

    // Recolours the renderer's own copy before the object is copied, so the check below can tell
    // the current colour from the template's.
    renderer->GetMaterials()[0]->SetColor({0.25f, 0.5f, 0.75f, 1});
    SceneObject* copy = world.Instantiate(*body);
    const auto& copied = copy->GetComponent<MeshRenderer>()->GetSharedMaterials();
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0]->GetColor(), (Color{0.25f, 0.5f, 0.75f, 1})) << "colours are copied exactly";
    EXPECT_NE(copied[0], renderer->GetSharedMaterials()[0]) << "a copy holds materials of its own";
}

TEST(EngineMeshRenderer, ABadMaterialEntryIsLoggedAndLeftEmpty)
{
    World world;
    LogCapture log;
    SceneObject* object = world.Instantiate(nlohmann::json::parse(
        R"({"name": "Odd", "components": [{"type": "MeshRenderer", "materials": [{"color": "pink"}, {"name": "ok"}]}]})"));
    const auto& materials = object->GetComponent<MeshRenderer>()->GetSharedMaterials();
    // The unreadable entry keeps its place as null, so the entry after it keeps its index.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0], nullptr);
    EXPECT_EQ(materials[1]->GetName(), "ok");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "pink"));
}

TEST(EngineMeshRenderer, OwnCopiesAreMadeOnceAndSharedListsStayShared)
{
    World world;
    auto* body1 = MakeBody(world)->GetComponent<MeshRenderer>();
    auto* body2 = MakeBody(world)->GetComponent<MeshRenderer>();
    // Holding the pointer keeps the template's material alive and comparable after GetMaterials
    // has replaced it in the renderer.
    const std::shared_ptr<Material> original = body1->GetSharedMaterial();

    // The list is taken by value, but its entries are shared pointers to the very materials that
    // body1 now uses.
    const MeshRenderer::MaterialList own = body1->GetMaterials();
    EXPECT_NE(own[0], original);
    EXPECT_EQ(*own[0], *original) << "a copy starts equal";
    EXPECT_EQ(body1->GetMaterials(), own) << "asking again answers the same copies";

    // From here both renderers point to the same materials, so one SetColor shows in both; setting
    // a shared list makes no copies.
    body2->SetSharedMaterials(own);
    own[0]->SetColor(Color::Black());
    EXPECT_EQ(body2->GetSharedMaterial()->GetColor(), Color::Black()) << "shared between the renderers";
    EXPECT_NE(original->GetColor(), Color::Black()) << "the template's material is untouched";

    auto eye = std::make_shared<Material>("eye_2", Color{0, 1, 0, 1});
    body2->SetSharedMaterial(1, eye);
    EXPECT_EQ(body2->GetSharedMaterials()[1], eye);
    EXPECT_NE(body2->GetMaterials()[1], eye) << "an entry given later is copied on the next GetMaterials";
    // The list has two entries, so setting index 3 grows it to four and leaves the skipped index 2
    // null.
    body2->SetSharedMaterial(3, eye);
    EXPECT_EQ(body2->GetMaterialCount(), 4u);
    EXPECT_EQ(body2->GetSharedMaterials()[2], nullptr);
}

TEST(EngineMaterialAsset, MatFilesLoadAsMaterialsAndDamagedOnesDoNot)
{
    TempFolder root;
    // The root is static state shared by the whole process, so the test sets it back to empty at
    // its end.
    DataPaths::SetResourceRoot(root.Path());
    std::filesystem::create_directories(root / "Materials/Eyes");
    // The folder has to exist first, as a file stream does not create it. The temporary stream
    // closes at the end of the statement, so the file is complete before it is loaded.
    std::ofstream(root / "Materials/Eyes/eye_1#14101.mat")
        << R"({"name": "eye_1", "color": "#3B6EA5", "texture": ""})";
    // The JSON breaks off after the colour key, so it cannot be parsed.
    std::ofstream(root / "Materials/Eyes/broken.mat") << R"({"name": "eye_1", "color": )";

    // The path is relative to the root and leaves out the extension; the '#' and the digits are
    // part of the file name.
    auto asset = BuiltinResources::Load<MaterialAsset>("Materials/Eyes/eye_1#14101");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->GetType(), AssetType::Material);
    EXPECT_EQ(asset->GetMaterial()->GetName(), "eye_1");
    // The last two hex digits of "#3B6EA5" are the blue part, 0xA5.
    EXPECT_NEAR(asset->GetMaterial()->GetColor().b, 0xA5 / 255.0, 1e-6);
    // The extension is looked up without its dot and in any case.
    EXPECT_EQ(BuiltinResources::TypeOfExtension("MAT"), AssetType::Material);

    std::string error;
    EXPECT_EQ(BuiltinResources::Load("Materials/Eyes/broken", AssetType::Material, {}, &error), nullptr);
    EXPECT_NE(error.find("not a material"), std::string::npos) << error;
    DataPaths::SetResourceRoot({});
}
