// The content check catches each kind of broken content on the row that breaks it: every case
// copies the built resource tree, breaks one thing and expects a problem line naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../platform/engine/TempFolder.h"
#include "data/ContentCheck.h"

using namespace Mirova;

namespace
{
const std::filesystem::path kResources = MIROVA_RESOURCES_DIR;

// One break: in `file`, the text `find` becomes `replace`; no `find` appends `replace` as a row,
// no `replace` deletes the line holding `find`. `expected` all appear in one problem line.
struct BrokenContent
{
    const char* what;
    const char* file;
    const char* find;
    const char* replace;
    std::vector<std::string> expected;
};

const BrokenContent kCases[] = {
    {"a piece of a missing item",
     "DataTables/BodyParts.txt",
     nullptr,
     "|199|2|1|top_beach_99|False|icon_top_beach_99|False|777|-1|False|True|",
     {"BodyParts 199", "BelongItem 777"}},
    {"a station type with no piece of its theme",
     "DataTables/Theme.txt",
     "|2,3,4,6|2,3,4,6|1002|",
     "|2,3,4,6,0|2,3,4,6|1002|",
     {"Theme 2", "station type 0"}},
    {"a score list shorter than its sequence",
     "DataTables/Theme.txt",
     "|1|Beach|1,4,14|11|10,6,3|",
     "|1|Beach|1,4,14|11|10,6|",
     {"Theme 1", "CorrectThemeScore"}},
    {"InitialClothes without its -1 end",
     "DataTables/Theme.txt",
     "|21002|3|259,334,-1|",
     "|21002|3|259,334|",
     {"Theme 2", "InitialClothes"}},
    {"a station left with too few wrong pieces",
     "DataTables/BodyParts.txt",
     "|258|2|-1|top_base_1|False|icon_top_base_1|False|0|-1|False|True|",
     "|258|2|-1|top_base_1|False|icon_top_base_1|False|0|-1|False|True|"
     "307,308,407,408,605,606,709,710,807,808,1009,1010,1405,1406,1507,1508,1609,1610",
     {"Theme 1", "station type 5", "fewer than three"}},
    {"a reward pool without its best reward",
     "DataTables/RewardRnd.txt",
     "|9999|1|9999|4|1|reward_best_outfit",
     "|9999|1|1|4|1|reward_coin_s",
     {"RewardRnd pool 1", "9999"}},
    {"a GameProp whose hit lands after the attack ends",
     "DataTables/GameProp.txt",
     "|prop_slap|0.8|1.2|2.5|1.8|2.2|0.15|0",
     "|prop_slap|0.8|1.2|2.5|1.8|2.2|1.5|0",
     {"GameProp 902", "HitDelay"}},
    {"a level-priced item nothing grants at its level",
     "DataTables/Shop.txt",
     "|113|outfit_cowgirl_1|2|5|",
     "|113|outfit_cowgirl_1|2|6|",
     {"Shop 113", "level 6"}},
    {"a form id without a UIForm row",
     "DataTables/UIForm.txt",
     "|10019|UIOlympic|",
     nullptr,
     {"UIForm", "10019"}},
    {"a dictionary missing a key in one language",
     "Localization/uiText_German.csv",
     "\n1172|",
     nullptr,
     {"uiText_German", "1172"}},
    {"an asset id with no asset-table row",
     "Configs/AssetTable.xml",
     "AID=\"43003\"",
     nullptr,
     {"OlympicConfig 3", "43003"}},
};

// Applies `c` to the tree at `root`; false when the text to break is not there.
bool Break(const std::filesystem::path& root, const BrokenContent& c)
{
    std::filesystem::path file = root / c.file;
    // A table is read from its compiled form when there is one.
    if (file.extension() == ".txt")
        std::filesystem::remove(std::filesystem::path(file).replace_extension(".bytes"));
    std::string text = FileText(file);
    if (!c.find)
    {
        text += std::string("\n") + c.replace + "\n";
    }
    else
    {
        size_t at = text.find(c.find);
        if (at == std::string::npos)
            return false;
        if (c.replace)
        {
            text.replace(at, std::string(c.find).size(), c.replace);
        }
        else
        {
            // From the line break before the line up to the one that ends it.
            size_t begin = text.rfind('\n', at);
            begin = begin == std::string::npos ? 0 : begin;
            text.erase(begin, text.find('\n', at + 1) - begin);
        }
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return true;
}
}  // namespace

TEST(DataContentCheckBrokenContent, EveryBreakIsReportedOnTheRowThatBreaks)
{
    for (const BrokenContent& c : kCases)
    {
        SCOPED_TRACE(c.what);
        TempFolder copy;
        std::filesystem::copy(kResources, copy.Path(), std::filesystem::copy_options::recursive);
        ASSERT_TRUE(Break(copy.Path(), c))
            << "the shipped " << c.file << " no longer holds the text to break";
        std::vector<std::string> problems = ContentCheck::Run(copy.Path());
        bool caught = std::any_of(problems.begin(), problems.end(),
                                  [&](const std::string& line)
                                  {
                                      return std::all_of(c.expected.begin(), c.expected.end(),
                                                         [&](const std::string& part)
                                                         { return line.find(part) != std::string::npos; });
                                  });
        std::string all;
        for (const std::string& p : problems)
            all += "\n  " + p;
        EXPECT_TRUE(caught) << "problems:" << all;
    }
}
