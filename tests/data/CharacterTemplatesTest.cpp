// The character templates generated from a small body-part table and the shipped base: every
// wearable piece becomes an inactive child of the figure in both templates, the player's template
// carries the head the rival's lacks, and a broken base stops the build with its fault named.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../platform/engine/TempFolder.h"
#include "data/CharacterTemplates.h"
#include "data/DataTableFormat.h"

using namespace Mirova;
using json = nlohmann::json;

namespace
{
// The real base file and not a sample, so the names, colours and numbers expected below must
// follow any change made to it.
const std::filesystem::path kBase =
    std::filesystem::path(MIROVA_CONTENT_DIR) / "Prefabs/Characters/character.base.json";

// The two "#" lines give column names and types. Two tops of the beach theme allow a comparison of
// sets within one palette, rows 1701, 1761 and 1781 name no wearable object, and row 1901 uses a
// theme word that has no palette.
const char* kTable =
    "#|Id|BodyPartType|Theme|ObjectName|SelectBody2|ImageName|NoPants|BelongItem|WalkType|HideWhenFinish|"
    "CanWearHat|"
    "MutuallyExclusive\n"
    "#|int|int|int|string|bool|string|bool|int|int|bool|bool|int[]\n"
    "|101|2|1|top_beach_1|False|i|False|102|-1|False|True|\n"
    "|102|2|1|top_beach_2|False|i|False|101|-1|False|True|\n"
    "|103|3|1|pants_beach_1|False|i|False|102|-1|False|True|\n"
    "|105|4|1|shoes_beach_1|False|i|False|102|0|False|True|\n"
    "|107|5|1|hat_beach_1|False|i|False|102|-1|False|True|\n"
    "|109|6|1|deco_beach_1|False|i|False|102|-1|False|True|\n"
    "|301|0|3|hair_wedding_1|False|i|False|105|-1|False|True|\n"
    "|1701|1|-1|14001|False|i|False|401|-1|False|True|\n"
    "|1761|-1|-1|14101|False|i|False|601|-1|False|True|\n"
    "|1781|7|-1|F6D7C3|False|i|False|201|-1|False|True|\n"
    "|1791|8|-1|body_shop_1|False|i|False|301|-1|False|True|\n"
    "|1901|2|17|top_carnival_1|False|i|False|140|-1|False|True|\n";

// A parse error is recorded as a failure but does not stop the test, which goes on with the rows
// that were returned.
std::vector<DRBodyParts> Rows(const char* text = kTable)
{
    std::vector<DRBodyParts> rows;
    std::string error;
    EXPECT_TRUE(DataTableFormat::ParseText(text, rows, error)) << error;
    return rows;
}

// Returns the text by value, so a test can spoil its own copy and leave the shipped file alone.
std::string BaseText()
{
    return FileText(kBase);
}

// The object at "A/B/C" below `node`, or null.
const json* Find(const json& node, const std::string& path)
{
    // The starting node's own name is not part of the path. From a template's root, "Player/Body"
    // first looks for a child "Player", then for "Body" below it.
    const json* current = &node;
    std::size_t from = 0;
    while (current && from <= path.size())
    {
        // Cuts one name per round. For "Player/Body" the first slash is at 6, which gives "Player"
        // and moves the start to 7; no slash follows, so the rest, "Body", is the last name.
        std::size_t slash = path.find('/', from);
        std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        const json* next = nullptr;
        if (auto children = current->find("children"); children != current->end() && children->is_array())
            for (const json& child : *children)
                if (child.value("name", std::string()) == name)
                    next = &child;
        // Stays null when no child matched, which ends the loop and becomes the result. Where
        // several children share a name, the last one is followed.
        current = next;
        if (slash == std::string::npos)
            break;
        from = slash + 1;
    }
    return current;
}

// An object without an "active" key counts as active, so only an explicit false makes it hidden.
bool Active(const json& node)
{
    return node.value("active", true);
}

const json& Component(const json& node, const std::string& type)
{
    // Static, so that the reference handed back for an absent component stays valid. It is a null
    // value, for which is_object() and contains() are false.
    static const json none;
    if (auto components = node.find("components"); components != node.end() && components->is_array())
        for (const json& c : *components)
            if (c.value("type", std::string()) == type)
                return c;
    return none;
}

// Both templates of a single build, already parsed, with the warnings that build gave.
struct Built
{
    json player, enemy;
    std::vector<std::string> warnings;
};

// Builds in memory from the small table and the shipped base, without writing files. The player's
// template is recognised by its file name and whatever else comes back is stored as the rival's.
Built BuildShipped()
{
    Built built;
    std::vector<std::string> problems;
    auto templates = CharacterTemplates::Build(Rows(), BaseText(), problems, built.warnings);
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const auto& t : templates)
        (t.fileName == "Player#20001.prefab" ? built.player : built.enemy) = json::parse(t.json);
    EXPECT_EQ(templates.size(), 2u);
    return built;
}
}  // namespace

TEST(DataCharacterTemplates, EveryWearablePieceIsAnInactiveChildOfTheFigureInBothTemplates)
{
    Built built = BuildShipped();
    // The rival's template is held to the same rules: its figure is also a child called "Player",
    // so one set of paths serves both roots.
    for (const json* root : {&built.player, &built.enemy})
    {
        SCOPED_TRACE(root->value("name", std::string()));
        for (const char* piece :
             {"top_beach_1", "top_beach_2", "pants_beach_1", "shoes_beach_1", "hat_beach_1", "deco_beach_1",
              "hair_wedding_1", "body_shop_1", "top_carnival_1"})
        {
            const json* object = Find(*root, std::string("Player/") + piece);
            ASSERT_NE(object, nullptr) << piece;
            EXPECT_FALSE(Active(*object)) << piece;
            // A garment's first material bears the garment's own name. The body piece differs,
            // because its materials are those of the body and the first of them is the skin.
            EXPECT_EQ(Component(*object, "MeshRenderer")["materials"][0]["name"],
                      std::string(piece) == "body_shop_1" ? "skin" : piece);
        }
        // Eyebrow, eye and skin rows name a material or a colour, never an object.
        for (const char* notAPiece : {"14001", "14101", "F6D7C3"})
            EXPECT_EQ(Find(*root, std::string("Player/") + notAPiece), nullptr) << notAPiece;
        // The figure itself is shown, with its first body variant; the second waits for tall shoes.
        for (const char* shown :
             {"Player", "Player/Body", "Player/Body/Gbody1", "Player/Body/Ghead1", "Player/Body/eyebrow"})
            ASSERT_TRUE(Find(*root, shown) && Active(*Find(*root, shown))) << shown;
        ASSERT_NE(Find(*root, "Player/Body/Gbody2"), nullptr);
        EXPECT_FALSE(Active(*Find(*root, "Player/Body/Gbody2")));
        // The variant for tall shoes must stand higher than the first one; only the relation is
        // fixed here, not the two heights.
        EXPECT_GT(Component(*Find(*root, "Player/Body/Gbody2"), "ShoesInfo")["shoesHeight"].get<double>(),
                  Component(*Find(*root, "Player/Body/Gbody1"), "ShoesInfo")["shoesHeight"].get<double>());
        // Hit points in HitPart order, each naming an object of the template.
        const json& character = Component(*root, root->value("name", std::string()));
        ASSERT_TRUE(character["hitParts"].is_array());
        // The paths are read as one list, so the comparison covers their number and order as well
        // as their names.
        std::vector<std::string> hitParts = character["hitParts"].get<std::vector<std::string>>();
        EXPECT_EQ(hitParts, (std::vector<std::string>{
                                "Player/Body/HitPoints/rightHand", "Player/Body/HitPoints/leftHand",
                                "Player/Body/HitPoints/rightFoot", "Player/Body/HitPoints/leftFoot",
                                "Player/Body/HitPoints/rightKnee"}));
        for (const std::string& path : hitParts)
            EXPECT_NE(Find(*root, path), nullptr) << path;
        // The exact comparison works because both sides are the double nearest to the same decimal
        // number.
        EXPECT_EQ(character["baseSpeed"], 0.1);
    }
}

TEST(DataCharacterTemplates, ThePlayerHasAHeadAndTheRivalNot)
{
    Built built = BuildShipped();
    EXPECT_EQ(built.player["tag"], "Player");
    EXPECT_EQ(built.enemy["tag"], "Enemy");
    // The character component has the same type name as its root: "Player" in one template and
    // "Enemy" in the other.
    const json& player = Component(built.player, "Player");
    const json& enemy = Component(built.enemy, "Enemy");
    ASSERT_TRUE(player.is_object());
    ASSERT_TRUE(enemy.is_object());
    EXPECT_EQ(player["Head"], "Player/Body/Head");
    EXPECT_NE(Find(built.player, "Player/Body/Head"), nullptr);
    // The key must be missing altogether, and so must the object it would name, as the next check
    // shows.
    EXPECT_FALSE(enemy.contains("Head"));
    EXPECT_EQ(Find(built.enemy, "Player/Body/Head"), nullptr);
    // The station triggers need a collider on the tagged root, moved by the game.
    for (const json* root : {&built.player, &built.enemy})
    {
        EXPECT_TRUE(Component(*root, "KinematicBody").is_object());
        // The default is true, so a collider that leaves the flag out fails here just like one
        // that sets it.
        EXPECT_FALSE(Component(*root, "BoxCollider").value("isTrigger", true));
    }
}

TEST(DataCharacterTemplates, PiecesOfAThemeShareItsPaletteAndBodiesWearTheRootsColours)
{
    Built built = BuildShipped();
    // Copies one material colour of a piece. Without a third argument it takes the first material,
    // which is the only one compared for garments.
    auto colour = [](const json& root, const std::string& piece, int material = 0)
    { return Component(*Find(root, "Player/" + piece), "MeshRenderer")["materials"][material]["color"]; };
    // Both models wear a piece in the same colour; different sets of a theme differ.
    EXPECT_EQ(colour(built.player, "top_beach_1"), colour(built.enemy, "top_beach_1"));
    EXPECT_NE(colour(built.player, "top_beach_1"), colour(built.player, "top_beach_2"));
    // A body piece carries [skin, eye], in each root's own default colours, like its body mesh.
    for (const json* root : {&built.player, &built.enemy})
    {
        const json& gbody = Component(*Find(*root, "Player/Body/Gbody1"), "MeshRenderer")["materials"];
        EXPECT_EQ(colour(*root, "body_shop_1", 0), gbody[0]["color"]);
        EXPECT_EQ(colour(*root, "body_shop_1", 1), gbody[1]["color"]);
        EXPECT_EQ(Component(*Find(*root, "Player/body_shop_1"), "MeshRenderer")["materials"][1]["name"],
                  "eye");
    }
    // Each root has its own default skin, so the same body piece differs between the two, unlike a
    // garment.
    EXPECT_NE(colour(built.player, "body_shop_1"), colour(built.enemy, "body_shop_1"));
    // A theme word without a palette still gets a piece, coloured from the default palette, and a note.
    ASSERT_EQ(built.warnings.size(), 1u);
    // Exactly one warning is expected, so the beach and wedding rows must be covered by palettes
    // of their own.
    EXPECT_NE(built.warnings[0].find("carnival"), std::string::npos);
}

TEST(DataCharacterTemplates, EveryDrawnObjectStacksItsBodyAtlasSpriteInSlotOrder)
{
    Built built = BuildShipped();
    // One drawn object with the sprite, draw order and tint it must have in both templates.
    struct Case
    {
        const char* path;
        const char* sprite;
        int order;
        bool tinted;
        bool mesh = true;  // has a material the game recolours
    };
    // Skin layers share order 0, then come the eyes and the hair base at 1, the brows at 2 and the
    // garments from 3 to 8. Trousers at 3 and a top at 5 therefore overlap the same way in both
    // templates. Only body, face and body piece take a tint; garments and the hair base do not.
    const Case cases[] = {
        {"Player/Body/Gbody1", "figure_body_1", 0, true},   {"Player/Body/Gbody2", "figure_body_2", 0, true},
        {"Player/Body/Ghead1", "figure_head", 0, true},     {"Player/body_shop_1", "body_shop_1", 0, true},
        {"Player/Body/eyes", "figure_eyes", 1, true},       {"Player/Body/eyebrow", "figure_eyebrows", 2, true},
        {"Player/pants_beach_1", "pants_beach_1", 3, false}, {"Player/shoes_beach_1", "shoes_beach_1", 4, false},
        {"Player/top_beach_1", "top_beach_1", 5, false},     {"Player/hair_wedding_1", "hair_wedding_1", 6, false},
        {"Player/hat_beach_1", "hat_beach_1", 7, false},     {"Player/deco_beach_1", "deco_beach_1", 8, false},
        {"Player/Body/hairBase", "figure_hair_base", 1, false, false},
    };
    for (const json* root : {&built.player, &built.enemy})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(root->value("name", std::string()) + " " + c.path);
            const json* object = Find(*root, c.path);
            ASSERT_NE(object, nullptr);
            const json& sprite = Component(*object, "SpriteRenderer");
            ASSERT_TRUE(sprite.is_object());
            EXPECT_EQ(sprite["atlas"], "40011");
            EXPECT_EQ(sprite["sprite"], c.sprite);
            EXPECT_EQ(sprite["order"], c.order);
            EXPECT_EQ(sprite["tintFromMaterial"], c.tinted);
            // Pieces stand on the character's origin, one frame size for all, so they stack.
            EXPECT_EQ(sprite["size"], json::array({0.85, 1.7}));
            // The pivot is the middle of the lower edge. With a size of 0.85 by 1.7 the sprite
            // reaches 0.425 to each side of the origin and its full height upwards.
            EXPECT_EQ(sprite["pivot"], json::array({0.5, 0.0}));
            // An offset on a single object would shift it against the rest of the stack, so the
            // key must be absent.
            EXPECT_FALSE(object->contains("position"));
            // The mesh material stays: the game recolours it, and a tinted sprite takes its first colour.
            EXPECT_EQ(Component(*object, "MeshRenderer").contains("materials"), c.mesh);
        }
    // The eyes' first material is the eye colour, so their tint follows it; the brows take their
    // shape from their material.
    for (const json* root : {&built.player, &built.enemy})
    {
        EXPECT_EQ(Component(*Find(*root, "Player/Body/eyebrow"), "SpriteRenderer")["spriteFromMaterial"], true);
        const json& eyes = Component(*Find(*root, "Player/Body/eyes"), "MeshRenderer")["materials"][0];
        EXPECT_EQ(eyes["name"], "eye");
        // The eye colour is the first material on the eyes but the second on the body mesh, hence
        // the different indexes.
        EXPECT_EQ(eyes["color"], Component(*Find(*root, "Player/Body/Gbody1"), "MeshRenderer")["materials"][1]["color"]);
    }
}

TEST(DataCharacterTemplates, ABrokenBaseIsReportedAndNothingIsWritten)
{
    const std::string shipped = BaseText();
    // One edit of the base text, with the part of a problem message that must name the fault.
    struct Case
    {
        const char* what;
        std::string find, replace;
        std::string expected;
    };
    // Each edit touches the first match only. Dropping the first "{" breaks the whole document,
    // dropping the first default skin hits roots[0], and the misspelt "turqoise" is deliberate, as
    // it names a colour that the palette does not have.
    const Case cases[] = {
        {"not JSON", "{", "", "not JSON"},
        {"hit points out of order", "\"name\": \"rightHand\"", "\"name\": \"leftHand\"", "figure.hitPoints"},
        {"a set naming a colour its palette lacks", "\"top\": \"turquoise\"", "\"top\": \"turqoise\"",
         "palettes.beach.sets[0].top"},
        {"a colour that is not hex", "\"turquoise\": \"#2EC4B6\"", "\"turquoise\": \"teal\"",
         "palettes.beach.colors.turquoise"},
        {"a root without its default skin", "\"skin\": \"#F2C9A0\", ", "", "roots[0]: 'skin' is missing"},
        {"a file name leading out of the folder", "\"Enemy#20002.prefab\"", "\"../Enemy#20002.prefab\"",
         "roots[1].file"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::string base = shipped;
        const std::size_t at = base.find(c.find);
        // If the shipped base no longer holds the searched text, the test stops here instead of
        // calling replace with an invalid position.
        ASSERT_NE(at, std::string::npos);
        base.replace(at, c.find.size(), c.replace);

        // A new folder for each case, so output from one case cannot be mistaken for that of
        // another.
        TempFolder folder;
        // The unnamed stream is closed at the end of the statement, so the file is complete before
        // Generate reads it.
        std::ofstream(folder / "base.json") << base;
        std::ofstream(folder / "BodyParts.txt") << kTable;
        std::vector<std::string> warnings;
        std::vector<std::string> problems = CharacterTemplates::Generate(
            folder / "BodyParts.txt", folder / "base.json", folder / "out", warnings);
        // One edit may raise several problems, so it is enough that one of them names the expected
        // place.
        const bool named =
            std::any_of(problems.begin(), problems.end(),
                        [&](const std::string& p) { return p.find(c.expected) != std::string::npos; });
        EXPECT_TRUE(named) << (problems.empty() ? "no problem reported" : problems.front());
        // This must hold even when the fault lies in the second root: the player's file, though
        // sound itself, may not be written before everything has been checked.
        EXPECT_FALSE(std::filesystem::exists(folder / "out/Player#20001.prefab"));
    }
}

TEST(DataCharacterTemplates, TheToolWritesBothTemplatesAndFailsOnABrokenTable)
{
    TempFolder folder;
    std::ofstream(folder / "BodyParts.txt") << kTable;
    // The good table with id 101 added a second time, so the repetition is the only fault.
    std::ofstream(folder / "Broken.txt") << kTable << "|101|2|1|twice|False|i|False|102|-1|False|True|\n";
    // Runs the real command-line tool and returns its exit code, or -1 if it did not exit
    // normally. The quotes keep paths with spaces together as one argument.
    auto run = [&](const std::string& table)
    {
        const std::string command = "'" + std::string(MIROVA_BIN_DIR) + "/mirova-data' characters '" +
                                    (folder / table).string() + "' '" + kBase.string() + "' '" +
                                    (folder / "out").string() + "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    // The broken table has to run first, because the good run creates the very file whose absence
    // is checked next.
    EXPECT_EQ(run("Broken.txt"), 1);  // a repeated id
    EXPECT_FALSE(std::filesystem::exists(folder / "out/Player#20001.prefab"));
    ASSERT_EQ(run("BodyParts.txt"), 0);
    const std::string player = FileText(folder / "out/Player#20001.prefab");
    // With exceptions turned off, text that is not JSON yields a discarded value, so it fails this
    // expectation instead of throwing.
    EXPECT_TRUE(json::parse(player, nullptr, false).is_object());
    EXPECT_TRUE(json::parse(FileText(folder / "out/Enemy#20002.prefab"), nullptr, false).is_object());
    // The same input gives the same bytes.
    ASSERT_EQ(run("BodyParts.txt"), 0);
    EXPECT_EQ(FileText(folder / "out/Player#20001.prefab"), player);
}
