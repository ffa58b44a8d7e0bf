// Fixture of the dressable-model tests: the state fixture's services and shipped tables, plus the
// resource services over a resource root and an asset table, so models load their effects and
// materials as in the game. By default the root is a temp folder holding the three effect
// templates, the magic hit and two materials, and the body-part table is `HandRows()`; a test
// may point it at the built resource tree instead (UseShippedResources) before Install().
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../state/StateFixture.h"
#include "data/rows/DRBodyParts.h"
#include "gameplay/CharacterBase.h"
#include "platform/engine/DataPaths.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/framework/ResourceComponent.h"
#include "resources/AssetResourceComponent.h"
#include "resources/AssetTable.h"
#include "resources/AssetTableXMLProvider.h"
#include "shell/GameComponents.h"
#include "shell/GameEntry.h"

namespace TestSupport
{

// Builds a body-part row in code, with defaults that suit a plain wearable piece: it belongs to no
// item, and its walk type of -1 leaves the model's walk as it is.
inline Mirova::DRBodyParts PartRow(int id, Mirova::ClothesType type, std::string objectName,
                                   int belongItem = 0, int walkType = -1)
{
    Mirova::DRBodyParts row;
    row.SetId(id);
    row.BodyPartType = static_cast<int>(type);
    row.Theme = -1;
    row.ObjectName = std::move(objectName);
    // Reads the field and not the parameter, which has just been moved from.
    row.ImageName = "icon_" + row.ObjectName;
    row.BelongItem = belongItem;
    row.WalkType = walkType;
    row.CanWearHat = true;
    // Comes after the fields are set. A caller that changes a field which AfterParse() depends on
    // has to call it again.
    row.AfterParse();
    return row;
}

// SetUp() only prepares rows, files and the asset-table text; InstallAll() makes them live. The
// gap between the two is where a derived fixture can swap the content. Row() and the model calls
// that look up rows or assets need InstallAll() to have run.
class CharacterFixture : public StateFixture
{
protected:
    // These entries and the files from WriteResources() must stay in step: 12008 with its folder,
    // name and extension leads to "Prefabs/Effects/fx_hit#12008.prefab" below the resource root.
    // Asset 14999, named by row 1762, is not listed, and the failed eye change in the tests
    // depends on that.
    static constexpr const char* kAssetTable = R"(<?xml version="1.0" encoding="utf-8"?>
<AssetTable>
  <AssetInfos>
    <AssetInfo AID="12007" NWE="fx_change_clothes#12007" GID="a" BDN="Prefabs_Effects" RPA="Assets/GameMain/Resources/Prefabs/Effects" EXT="prefab"/>
    <AssetInfo AID="12008" NWE="fx_hit#12008" GID="b" BDN="Prefabs_Effects" RPA="Assets/GameMain/Resources/Prefabs/Effects" EXT="prefab"/>
    <AssetInfo AID="12009" NWE="fx_magic_hit#12009" GID="c" BDN="Prefabs_Effects" RPA="Assets/GameMain/Resources/Prefabs/Effects" EXT="prefab"/>
    <AssetInfo AID="12010" NWE="fx_star#12010" GID="d" BDN="Prefabs_Effects" RPA="Assets/GameMain/Resources/Prefabs/Effects" EXT="prefab"/>
    <AssetInfo AID="14001" NWE="eyebrow_1#14001" GID="e" BDN="Materials_Eyebrows" RPA="Assets/GameMain/Resources/Materials/Eyebrows" EXT="mat"/>
    <AssetInfo AID="14102" NWE="eye_2#14102" GID="f" BDN="Materials_Eyes" RPA="Assets/GameMain/Resources/Materials/Eyes" EXT="mat"/>
  </AssetInfos>
</AssetTable>
)";

    // Every wearable piece of HandRows() has an object in ModelTemplate() except "ghost_top".
    static std::vector<Mirova::DRBodyParts> HandRows()
    {
        using Mirova::ClothesType;
        std::vector<Mirova::DRBodyParts> rows;
        rows.push_back(PartRow(258, ClothesType::Clothes, "top_base_1"));
        // Row 333 is the pair of default trousers that the model puts on by itself, so its id must
        // not change.
        rows.push_back(PartRow(333, ClothesType::Pants, "pants_base_1"));
        rows.push_back(PartRow(101, ClothesType::Clothes, "dress_gala", 0, 2));
        rows.back().NoPants = true;
        rows.push_back(PartRow(102, ClothesType::Clothes, "top_stripes"));
        rows.push_back(PartRow(103, ClothesType::Pants, "jeans"));
        rows.push_back(PartRow(104, ClothesType::Shoes, "sneakers", 0, 3));
        rows.push_back(PartRow(105, ClothesType::Shoes, "heels", 0, 2));
        rows.back().SelectBody2 = true;
        // PartRow() already called this, but before SelectBody2 was set.
        rows.back().AfterParse();
        rows.push_back(PartRow(106, ClothesType::Decorations, "handbag"));
        rows.back().HideWhenFinish = true;
        rows.push_back(PartRow(107, ClothesType::Decorations, "glasses"));
        rows.push_back(PartRow(108, ClothesType::Hair, "hair_bob"));
        rows.push_back(PartRow(109, ClothesType::Hair, "hair_long"));
        rows.push_back(PartRow(110, ClothesType::Hat, "hat_cap"));
        rows.push_back(PartRow(111, ClothesType::Hat, "hat_beret"));
        // Walk type 1 differs from a new model's 0, so a test can see whether the walk was changed
        // in spite of the missing object.
        rows.push_back(PartRow(120, ClothesType::Clothes, "ghost_top", 0, 1));
        // Two suits: a walking one (its decoration has a walk type) and a standing one.
        rows.push_back(PartRow(130, ClothesType::Clothes, "suit_top", 150));
        // The walk type of 2 on this decoration is what makes suit 150 a walking one.
        rows.push_back(PartRow(131, ClothesType::Decorations, "suit_scarf", 150, 2));
        rows.push_back(PartRow(132, ClothesType::Clothes, "suit2_top", 151));
        rows.push_back(PartRow(1791, ClothesType::Body, "body_1", 301));
        rows.push_back(PartRow(1792, ClothesType::Body, "body_2", 302));
        // From here on ObjectName no longer names a scene object. Eyebrow and None rows hold a
        // material asset id in it, and Skin rows a colour as six hex digits. "brow" is a
        // deliberately wrong id.
        rows.push_back(PartRow(1701, ClothesType::Eyebrow, "14001", 401, 3));
        rows.push_back(PartRow(1702, ClothesType::Eyebrow, "brow", 402));
        rows.push_back(PartRow(1761, ClothesType::None, "14102", 601));
        rows.push_back(PartRow(1762, ClothesType::None, "14999", 602));
        rows.push_back(PartRow(1781, ClothesType::Skin, "8D5A3B", 201));
        rows.push_back(PartRow(1782, ClothesType::Skin, "F6D7C3", 202));
        return rows;
    }

    // A renderer with a single material. The array is spelled out because nlohmann/json may read a
    // plain brace list as an object.
    static nlohmann::json Renderer(const std::string& name, const std::string& color)
    {
        return {{"type", "MeshRenderer"},
                {"materials", nlohmann::json::array({{{"name", name}, {"color", color}}})}};
    }

    // A small model laid out as the game's templates are (root "Player" holding the figure
    // "Player"), with a second animator on the body.
    static nlohmann::json ModelTemplate(bool withEyebrow = true, const char* component = "Player")
    {
        using nlohmann::json;
        // The order matters: entry 0 is the skin and entry 1 the eye, which is the one ChangeEye()
        // replaces.
        json skinAndEye = {{"type", "MeshRenderer"},
                           {"materials", json::array({{{"name", "skin"}, {"color", "#F2C9A0"}},
                                                      {{"name", "eye"}, {"color", "#3B6EA5"}}})}};
        json hitPoints = json::array();
        // Names and positions go together by index, in the same order as the hitParts paths
        // further down.
        const char* names[] = {"rightHand", "leftHand", "rightFoot", "leftFoot", "rightKnee"};
        const float positions[][3] = {{0.27f, 0.82f, 0.03f},
                                      {-0.27f, 0.82f, 0.03f},
                                      {0.09f, 0.05f, 0.05f},
                                      {-0.09f, 0.05f, 0.05f},
                                      {0.09f, 0.47f, 0.04f}};
        // Only the first point, the right hand, is turned. This makes a world position that
        // ignores the hand's rotation come out wrong in the magic-hit test.
        for (int i = 0; i < 5; ++i)
            hitPoints.push_back({{"name", names[i]},
                                 {"position", {positions[i][0], positions[i][1], positions[i][2]}},
                                 {"rotation", {0, i == 0 ? 90 : 0, 0}}});
        // Gbody1 starts active with height 0 and Gbody2 inactive with height 0.06, so a change of
        // shoes shows in both the active variant and the model's height.
        json body = {
            {"name", "Body"},
            {"components", json::array({{{"type", "Animator"}, {"controller", "Character"}}})},
            {"children",
             json::array(
                 {{{"name", "Gbody1"},
                   {"components", json::array({skinAndEye, {{"type", "ShoesInfo"}, {"shoesHeight", 0}}})}},
                  {{"name", "Gbody2"},
                   {"active", false},
                   {"components", json::array({skinAndEye, {{"type", "ShoesInfo"}, {"shoesHeight", 0.06}}})}},
                  {{"name", "Ghead1"}, {"components", json::array({Renderer("skin", "#F2C9A0")})}},
                  {{"name", "eyes"}, {"components", json::array({Renderer("eye", "#3B6EA8")})}},
                  {{"name", "HitPoints"}, {"children", hitPoints}},
                  {{"name", "Head"}, {"position", {0, 1.58, 0.02}}}})}};
        // Must come before figure is built, since figure takes a copy of body and would miss a
        // child added later.
        if (withEyebrow)
            body["children"].push_back(
                {{"name", "eyebrow"}, {"components", json::array({Renderer("eyebrow", "#5A3B2A")})}});
        json figure = {
            {"name", "Player"},
            {"components", json::array({{{"type", "Animator"}, {"controller", "Character"}, {"speed", 1}}})},
            {"children", json::array({body})}};
        // Pieces are made from the rows, so a wearable row added to HandRows() gets its object
        // here without further work. The types skipped below have no object, and "ghost_top" is
        // left out to give the tests a missing one.
        for (const Mirova::DRBodyParts& row : HandRows())
        {
            const auto type = static_cast<Mirova::ClothesType>(row.BodyPartType);
            if (row.ObjectName == "ghost_top" || type == Mirova::ClothesType::Eyebrow ||
                type == Mirova::ClothesType::Skin || type == Mirova::ClothesType::None)
                continue;
            // Pieces start switched off, so a new model wears nothing until a row is put on.
            json piece = {{"name", row.ObjectName}, {"active", false}};
            // A body piece needs both materials because skin and eye changes address them by
            // index; other pieces get one grey material.
            piece["components"] = type == Mirova::ClothesType::Body
                                      ? json::array({skinAndEye})
                                      : json::array({Renderer(row.ObjectName, "#808080")});
            figure["children"].push_back(piece);
        }
        // The paths start below the root. Their order gives the index by which a hit part is
        // looked up, so rightFoot has to stay at index 2.
        json character = {{"type", component},
                          {"baseSpeed", 0.1},
                          {"hitParts",
                           {"Player/Body/HitPoints/rightHand", "Player/Body/HitPoints/leftHand",
                            "Player/Body/HitPoints/rightFoot", "Player/Body/HitPoints/leftFoot",
                            "Player/Body/HitPoints/rightKnee"}}};
        // Only the Player component is given a Head field. The conversion to std::string makes
        // this compare the text and not two pointers.
        if (std::string(component) == "Player")
            character["Head"] = "Player/Body/Head";
        // The root takes the component's name, "Player" or "Enemy", while the figure below it is
        // called "Player" in both cases. The x of 1 and z of 5 let a test notice when a change of
        // height disturbs the other axes.
        return {{"name", component},
                {"position", {1, 0, 5}},
                {"components", json::array({character})},
                {"children", json::array({figure})}};
    }

    void SetUp() override
    {
        // Comes first because world and content, used further down, belong to the base fixture.
        StateFixture::SetUp();
        Mirova::RegisterGameComponents();
        // The asset table is static state shared by all tests in the process, so it is cleared
        // here as well as in TearDown().
        Mirova::AssetTableXMLProvider::ResetForTests();
        Mirova::AssetTable::DestroyInstance();
        WriteResources();
        Engine::DataPaths::SetResourceRoot(m_Resources.Path());
        // Replaces just the body-part rows; the other tables stay as the base fixture set them up.
        content.Rows<Mirova::DRBodyParts>() = HandRows();
        Engine::SceneObject* services = world->CreateObject("Resources");
        // GameEntry::Resource is a global pointer to a component that belongs to an object in this
        // test's world, so it has to be set again for each test.
        Mirova::GameEntry::Resource = services->AddComponent<Framework::ResourceComponent>();
        services->AddComponent<Mirova::AssetResourceComponent>();
        // Only kept as text here. InstallAll() hands it over, which leaves UseShippedResources()
        // time to replace it.
        m_AssetTable = kAssetTable;
    }

    void TearDown() override
    {
        // Cleared before the base fixture is taken down, so that the global does not outlive the
        // object it points into.
        Mirova::GameEntry::Resource = nullptr;
        StateFixture::TearDown();
        Mirova::AssetTableXMLProvider::ResetForTests();
        Mirova::AssetTable::DestroyInstance();
        // The root still names this test's temp folder or the built tree; the empty path keeps it
        // from reaching the next test.
        Engine::DataPaths::SetResourceRoot({});
    }

    // The built resource tree and the shipped asset and body-part tables, instead of the hand-made ones.
    void UseShippedResources()
    {
        // Call this after SetUp(), which sets the root and rows itself, and before InstallAll().
        // Called later, the new rows and asset table would not be picked up, while the root would
        // already have moved.
        Engine::DataPaths::SetResourceRoot(MIROVA_RESOURCES_DIR);
        Mirova::ContentSet shipped = ShippedContent();
        content.Rows<Mirova::DRBodyParts>() = shipped.Rows<Mirova::DRBodyParts>();
        m_AssetTable = FileText(std::filesystem::path(MIROVA_RESOURCES_DIR) / "Configs/AssetTable.xml");
    }

    // Installs the tables and the asset table.
    void InstallAll()
    {
        // The row tables go in first, then the asset table from whichever text is current.
        Install();
        Mirova::AssetTableXMLProvider::Init(m_AssetTable);
    }

    template <class T = Mirova::CharacterBase>
    T* MakeModel(const nlohmann::json& json)
    {
        // Gives null both when the object could not be made and when its root has no component of
        // type T. Asking for the base class CharacterBase finds a Player or an Enemy.
        Engine::SceneObject* root = world->Instantiate(json, nullptr, "test model");
        return root ? root->GetComponent<T>() : nullptr;
    }

    const Mirova::DRBodyParts& Row(int id) const
    {
        const Mirova::DRBodyParts* row = tables->GetDataTable<Mirova::DRBodyParts>()->GetDataRow(id);
        // Throws instead of returning null, so that a wrong id in a test is reported with its
        // number.
        if (!row)
            throw std::logic_error("no body-part row " + std::to_string(id));
        return *row;
    }

    // Deletes only from the temp folder and leaves the asset table alone: the id still resolves,
    // but loading it fails. It does nothing to the built resource tree.
    void RemoveResource(const std::string& relativePath)
    {
        std::filesystem::remove(m_Resources / relativePath);
    }

private:
    void Write(const std::string& relativePath, const std::string& text)
    {
        std::filesystem::path path = m_Resources / relativePath;
        // The folders must exist first, because an ofstream does not create them.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    void WriteResources()
    {
        // Makes the JSON of an effect template with one particle system. The name given here
        // becomes the object's name, by which the tests count the effects under a model.
        auto effect = [](const char* name, float duration)
        {
            nlohmann::json fx = {{"name", name},
                                 {"components", nlohmann::json::array({{{"type", "ParticleSystem"},
                                                                        {"duration", duration},
                                                                        {"playOnAwake", true},
                                                                        {"burstCount", 8}}})}};
            return fx.dump(2);
        };
        Write("Prefabs/Effects/fx_change_clothes#12007.prefab", effect("fx_change_clothes", 1.5f));
        Write("Prefabs/Effects/fx_hit#12008.prefab", effect("fx_hit", 0.4f));
        Write("Prefabs/Effects/fx_magic_hit#12009.prefab", effect("fx_magic_hit", 1));
        Write("Prefabs/Effects/fx_star#12010.prefab", effect("fx_star", 2));
        // The material's own name has no "#14001" in it; the tests compare with that inner name
        // and not with the file name.
        Write("Materials/Eyebrows/eyebrow_1#14001.mat",
              R"({"name": "eyebrow_1", "color": "#2B1B10", "texture": ""})");
        Write("Materials/Eyes/eye_2#14102.mat",
              R"({"name": "eye_2", "color": "#3C8D4E", "texture": "iris"})");
    }

    // Lives in the fixture object and so outlasts TearDown(), which has moved the resource root
    // away by the time this member is destroyed.
    TempFolder m_Resources;
    std::string m_AssetTable;
};

}  // namespace TestSupport
