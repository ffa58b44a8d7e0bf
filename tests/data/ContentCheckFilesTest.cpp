// The content check over asset files: each case copies the built resource tree, takes away or
// spoils one file (or adds a row naming one that is not there) and expects one problem line
// naming the row and the asset.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../platform/engine/TempFolder.h"
#include "data/ContentCheck.h"

using namespace Mirova;
namespace fs = std::filesystem;

namespace
{
// The built tree is only ever copied from here; the spoiling is done on the copies.
const fs::path kResources = MIROVA_RESOURCES_DIR;

// Changes the first match only, so the searched text must be specific enough to hit the intended
// place. A missing text is a fatal failure, but that leaves this function alone, so the caller has
// to look for it.
void Replace(const fs::path& file, const std::string& find, const std::string& replace)
{
    std::string text = FileText(file);
    const std::size_t at = text.find(find);
    ASSERT_NE(at, std::string::npos) << file << " no longer holds '" << find << "'";
    text.replace(at, find.size(), replace);
    // Binary mode writes the text back without converting line ends, so nothing but the replaced
    // part changes.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Tables are read from their compiled form when there is one.
void AppendRow(const fs::path& root, const std::string& table, const std::string& row)
{
    fs::remove(root / "DataTables" / (table + ".bytes"));
    // The leading line break puts the row on a line of its own even if the table does not end with
    // one.
    std::ofstream(root / "DataTables" / (table + ".txt"), std::ios::app) << "\n" << row << "\n";
}

// One kind of damage to a copied tree, together with the words that must report it.
struct Spoil
{
    const char* what;
    std::function<void(const fs::path& root)> apply;
    // Words spread over several problem lines do not count: the row and its asset have to be named
    // together.
    std::vector<std::string> expected;  // all in one problem line
};

// The second entry is also used by its index in a later test, so new entries must not be put
// before it.
const Spoil kSpoils[] = {
    {"a piece no template has",
     [](const fs::path& root) {
         AppendRow(root, "BodyParts", "|199|2|1|top_beach_9|False|icon_top_beach_9|False|102|-1|False|True|");
     },
     {"BodyParts 199", "top_beach_9", "Player/top_beach_9", "20002"}},
    {"a piece missing from the rival's template only",
     [](const fs::path& root)
     {
         // Only the rival's template is edited; the player's keeps the piece, so the report must
         // name 20002.
         Replace(root / "Prefabs/Characters/Enemy#20002.prefab", "\"name\": \"hat_cowgirl_2\"",
                 "\"name\": \"x\"");
     },
     {"BodyParts 710", "hat_cowgirl_2", "20002"}},
    {"a template without its second body",
     [](const fs::path& root) {
         Replace(root / "Prefabs/Characters/Player#20001.prefab", "\"name\": \"Gbody2\"",
                 "\"name\": \"Gbody3\"");
     },
     {"character template 20001", "Player/Body/Gbody2"}},
    {"an eyebrow material without its file",
     [](const fs::path& root) { fs::remove(root / "Materials/Eyebrows/eyebrow_2#14002.mat"); },
     {"BodyParts 1702", "14002", "eyebrow_2#14002.mat", "not in the resource tree"}},
    {"an eye material without a colour",
     [](const fs::path& root)
     { Replace(root / "Materials/Eyes/eye_3#14103.mat", "\"#4F8A4B\"", "\"green\""); },
     {"BodyParts 1763", "14103", "color"}},
    {"a sound without its file",
     [](const fs::path& root) { fs::remove(root / "Sounds/sfx_win_fanfare#32003.wav"); },
     {"Sound 2003", "32003", "sfx_win_fanfare#32003.wav"}},
    {"an effect without its file",
     [](const fs::path& root) { fs::remove(root / "Prefabs/Effects/fx_star#12010.prefab"); },
     {"12010", "fx_star#12010.prefab"}},
    {"a piece without its on-body sprite",
     [](const fs::path& root)
     { Replace(root / "SpriteAtlas/Body#40011.asset", "\"hat_cowgirl_2\"", "\"hat_cowgirl_9\""); },
     {"BodyParts 710", "hat_cowgirl_2", "on-body sprite", "40011"}},
    {"a figure sprite the templates draw with",
     [](const fs::path& root)
     { Replace(root / "SpriteAtlas/Body#40011.asset", "\"figure_eyes\"", "\"figure_eye\""); },
     {"40011", "figure_eyes"}},
    {"an eyebrow shape the body atlas lacks",
     [](const fs::path& root)
     { Replace(root / "SpriteAtlas/Body#40011.asset", "\"figure_eyebrows_bold\"", "\"figure_eyebrows_b\""); },
     {"BodyParts 1703", "14003", "figure_eyebrows_bold", "40011"}},
    {"a row without its icon",
     [](const fs::path& root)
     { Replace(root / "SpriteAtlas/Clothes#40005.asset", "\"icon_eye_3\"", "\"icon_eye_9\""); },
     {"BodyParts 1763", "icon_eye_3", "icon", "40005"}},
    {"a damaged atlas index",
     [](const fs::path& root) { std::ofstream(root / "SpriteAtlas/Clothes#40005.asset", std::ios::trunc) << "{"; },
     {"40005", "cannot be read"}},
    {"a skeletal animation key out of its animation's time",
     [](const fs::path& root)
     {
         // The box's fourth key, the first of the file at that time.
         Replace(root / "UI/UIForms/UILuckySpinTest#10102.prefab", "\"time\": 0.45,", "\"time\": 4.5,");
     },
     {"UIForm 10102", "giftAnimation", "\"open\"", "time 4.5"}},
    {"a bone naming no object",
     [](const fs::path& root)
     {
         // The bone keeps its own name, "lid", and only the object it points to changes, so the
         // message has to give both.
         Replace(root / "UI/UIForms/UILuckySpinTest#10102.prefab", "\"path\": \"lid\"", "\"path\": \"cover\"");
     },
     {"UIForm 10102", "bone \"lid\"", "'cover'"}},
    {"the gift box without its opening",
     [](const fs::path& root)
     {
         Replace(root / "UI/UIForms/UILuckySpinTest#10102.prefab", "\"open\": {", "\"opening\": {");
     },
     {"UIForm 10102", "no skeletal animation \"open\""}},
    {"the big chest without its open loop",
     [](const fs::path& root)
     { Replace(root / "UI/UIForms/UIBigTreasure#10105.prefab", "\"openidle\": {", "\"openloop\": {"); },
     {"UIForm 10105", "the big chest", "no skeletal animation \"openidle\""}},
    {"a skin colour that is not hex",
     [](const fs::path& root)
     {
         // The edit is made in the text table, which would not be read while the compiled one
         // exists.
         fs::remove(root / "DataTables/BodyParts.bytes");
         // The last digit becomes G, which is outside the hexadecimal digits, while the length of
         // six stays right.
         Replace(root / "DataTables/BodyParts.txt", "|F6D7C3|", "|F6D7CG|");
     },
     {"BodyParts 1781", "F6D7CG", "hex"}},
};

// Copies the tree, applies the damage and runs the check. The folder belongs to the caller and
// outlives the call. The check runs even if the damage could not be applied.
std::vector<std::string> Check(const Spoil& spoil, TempFolder& copy)
{
    fs::copy(kResources, copy.Path(), fs::copy_options::recursive);
    spoil.apply(copy.Path());
    return ContentCheck::Run(copy.Path());
}
}  // namespace

TEST(DataContentCheckFiles, EveryMissingOrSpoiledFileIsReportedOnTheRowThatNamesIt)
{
    for (const Spoil& spoil : kSpoils)
    {
        SCOPED_TRACE(spoil.what);
        // A fresh copy per entry, so the damage does not add up from one to the next.
        TempFolder copy;
        std::vector<std::string> problems = Check(spoil, copy);
        // A failed assertion inside Replace does not stop this test by itself. Without this test
        // for it, the loop would go on with a tree that was never spoiled.
        if (HasFatalFailure())
            return;
        // Other problem lines are allowed beside the expected one, since one damaged file can
        // affect several rows.
        const bool caught =
            std::any_of(problems.begin(), problems.end(),
                        [&](const std::string& line)
                        {
                            return std::all_of(spoil.expected.begin(), spoil.expected.end(),
                                               [&](const std::string& part)
                                               { return line.find(part) != std::string::npos; });
                        });
        // Gathers all reported lines, so a failure shows what the check said instead.
        std::string all;
        for (const std::string& p : problems)
            all += "\n  " + p;
        EXPECT_TRUE(caught) << "problems:" << all;
    }
}

TEST(DataContentCheckFiles, APieceMissingFromOneTemplateIsReportedForThatTemplateOnly)
{
    TempFolder copy;
    std::vector<std::string> problems = Check(kSpoils[1], copy);
    // Exactly one line: the untouched rest of the tree must give no problem, and the piece may not
    // be reported for both templates.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].find("20001"), std::string::npos) << problems[0];
}

TEST(DataContentCheckFiles, WithoutTheBuiltAtlasesTheSpriteRulesAreSkippedWithANote)
{
    TempFolder copy;
    fs::copy(kResources, copy.Path(), fs::copy_options::recursive);
    // Both atlases are taken away whole. That is treated differently from a damaged index, which
    // is a problem and not a note.
    fs::remove(copy / "SpriteAtlas/Body#40011.asset");
    fs::remove(copy / "SpriteAtlas/Clothes#40005.asset");
    std::vector<std::string> notes;
    std::vector<std::string> problems = ContentCheck::Run(copy.Path(), &notes);
    // Adds a failure for each problem, so all of them are shown and not just the first.
    for (const std::string& p : problems)
        ADD_FAILURE() << p;
    ASSERT_EQ(notes.size(), 2u);
    // The order of the notes is part of the expectation: the body atlas first, then the clothes
    // atlas.
    EXPECT_NE(notes[0].find("40011"), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("40005"), std::string::npos) << notes[1];
    for (const std::string& n : notes)
        EXPECT_NE(n.find("not built"), std::string::npos) << n;
}
