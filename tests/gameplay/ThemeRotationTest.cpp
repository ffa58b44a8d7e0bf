// ThemeRotation over small theme tables: the level's theme by ExpDefault order and the name
// of each pass through the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/ThemeRotation.h"
#include "platform/engine/Log.h"

using namespace Mirova;

namespace
{

// Checks ThemeRotation's lookups against two small tables built in memory. GetTheme orders the
// rows with a positive ExpDefault and steps through them by level, starting over after the last.
// GetThemeName instead derives a pass number from the level and the count of all theme rows, and
// uses it to pick among the names of the given theme.
DRTheme Theme(int id, int expDefault)
{
    DRTheme row;
    row.SetId(id);
    row.ExpDefault = expDefault;
    return row;
}

DRThemeNames Name(int id, int themeId)
{
    DRThemeNames row;
    row.SetId(id);
    row.ThemeId = themeId;
    row.LocalizationKey = std::to_string(id);
    return row;
}

class ThemeRotationTest : public ::testing::Test
{
protected:
    // Rotation: 2 (1), 1 (2), 4 (2, after 1 in the table), 5 (3); 3 and 6 are not in it.
    void SetUp() override
    {
        for (DRTheme row : {Theme(1, 2), Theme(2, 1), Theme(3, 0), Theme(4, 2), Theme(5, 3), Theme(6, -1)})
            ASSERT_TRUE(themes.AddDataRow(row));
        for (DRThemeNames row : {Name(11, 1), Name(12, 1), Name(13, 1), Name(51, 5)})
            ASSERT_TRUE(names.AddDataRow(row));
    }

    Framework::DataTable<DRTheme> themes{"", "DRTheme"};
    Framework::DataTable<DRThemeNames> names{"", "DRThemeNames"};
};

TEST_F(ThemeRotationTest, LevelsWalkTheThemesByExpDefaultWithTiesInTableOrder)
{
    // Four themes rotate, so the place is (level - 1) mod 4: level 5 gives 0, theme 2 again, and
    // level 8 gives 3, theme 5. Levels below 1 get the first theme.
    const std::vector<std::pair<int, int>> cases = {{1, 2}, {2, 1}, {3, 4}, {4, 5},
                                                    {5, 2}, {8, 5}, {0, 2}, {-3, 2}};
    for (const auto& [level, theme] : cases)
    {
        const DRTheme* row = ThemeRotation::GetTheme(level, themes);
        ASSERT_NE(row, nullptr) << level;
        EXPECT_EQ(row->Id(), theme) << "level " << level;
    }
}

TEST_F(ThemeRotationTest, EachPassThroughTheWholeTableShowsTheNextName)
{
    // Six rows in the table (including those outside the rotation): a pass is six levels.
    const std::vector<std::pair<int, int>> cases = {{1, 11}, {6, 11}, {7, 12}, {12, 12}, {13, 13}, {19, 11}};
    for (const auto& [level, name] : cases)
    {
        const DRThemeNames* row = ThemeRotation::GetThemeName(*themes.GetDataRow(1), level, themes, names);
        ASSERT_NE(row, nullptr) << level;
        EXPECT_EQ(row->Id(), name) << "level " << level;
    }
    // A theme with a single name keeps it in pass 4 too.
    EXPECT_EQ(ThemeRotation::GetThemeName(*themes.GetDataRow(5), 19, themes, names)->Id(), 51);
    EXPECT_EQ(ThemeRotation::PassIndex(10, 5), 1);
    EXPECT_EQ(ThemeRotation::PassIndex(11, 5), 2);
    // A count of zero answers 0 instead of dividing by it.
    EXPECT_EQ(ThemeRotation::PassIndex(3, 0), 0);
}

TEST_F(ThemeRotationTest, NoRotationOrNoNamesAnswersNullAndLogs)
{
    Framework::DataTable<DRTheme> offRotation{"", "DRTheme"};
    ASSERT_TRUE(offRotation.AddDataRow(Theme(3, 0)));
    Engine::LogCapture log;
    EXPECT_EQ(ThemeRotation::GetTheme(4, offRotation), nullptr);
    // Theme 2 is in the rotation but no name row refers to it.
    EXPECT_EQ(ThemeRotation::GetThemeName(*themes.GetDataRow(2), 1, themes, names), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no theme has ExpDefault > 0"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "theme 2 has no names"));
}

}  // namespace
