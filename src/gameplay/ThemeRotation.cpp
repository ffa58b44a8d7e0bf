// ThemeRotation: the level's theme and theme name.
#include "gameplay/ThemeRotation.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/framework/DataTableComponent.h"
#include "shell/GameEntry.h"

namespace Mirova
{

namespace
{

// Covers both a missing DataTable component and a table that is not loaded: either way one error
// is logged and null is returned, which callers must check.
template <class Row>
const Framework::DataTable<Row>* LoadedTable()
{
    const Framework::DataTable<Row>* table =
        GameEntry::DataTable ? GameEntry::DataTable->GetDataTable<Row>() : nullptr;
    if (table == nullptr)
        Engine::Log::Error(fmt::format("ThemeRotation: table {} is not loaded", Row::kRowTypeName));
    return table;
}

}  // namespace

// Levels below 1 count as level 1. With 12 themes, levels 1 to 12 give 0 and level 13 gives 1; the
// test on themeCount avoids a division by zero.
int ThemeRotation::PassIndex(int level, int themeCount)
{
    return themeCount > 0 ? (std::max(level, 1) - 1) / themeCount : 0;
}

const DRTheme* ThemeRotation::GetTheme(int level, const Framework::DataTable<DRTheme>& themes)
{
    std::vector<const DRTheme*> rotation =
        themes.GetDataRows([](const DRTheme& row) { return row.ExpDefault > 0; });
    if (rotation.empty())
    {
        Engine::Log::Error("ThemeRotation: no theme has ExpDefault > 0; there is no level theme");
        return nullptr;
    }
    // The sort must be stable, or themes with equal ExpDefault could swap places and change which
    // level shows them.
    std::stable_sort(rotation.begin(), rotation.end(),
                     [](const DRTheme* a, const DRTheme* b) { return a->ExpDefault < b->ExpDefault; });
    const int n = static_cast<int>(rotation.size());
    // With three themes in the rotation, level 5 gives (5 - 1) % 3 = 1, the second one. The empty
    // case has returned above, so n is not zero.
    return rotation[static_cast<std::size_t>((std::max(level, 1) - 1) % n)];
}

const DRTheme* ThemeRotation::GetTheme(int level)
{
    const auto* themes = LoadedTable<DRTheme>();
    return themes ? GetTheme(level, *themes) : nullptr;
}

const DRThemeNames* ThemeRotation::GetThemeName(const DRTheme& theme, int level,
                                                const Framework::DataTable<DRTheme>& themes,
                                                const Framework::DataTable<DRThemeNames>& names)
{
    std::vector<const DRThemeNames*> own =
        names.GetDataRows([&theme](const DRThemeNames& row) { return row.ThemeId == theme.Id(); });
    if (own.empty())
    {
        Engine::Log::Error(fmt::format("ThemeRotation: theme {} has no names", theme.Id()));
        return nullptr;
    }
    // With 12 theme rows and 3 names, level 30 gives pass 29 / 12 = 2, the third name; from level
    // 37 the pass is 3 and the first name returns.
    const int pass = PassIndex(level, themes.Count());
    return own[static_cast<std::size_t>(pass % static_cast<int>(own.size()))];
}

const DRThemeNames* ThemeRotation::GetThemeName(const DRTheme& theme, int level)
{
    const auto* themes = LoadedTable<DRTheme>();
    const auto* names = LoadedTable<DRThemeNames>();
    // Both tables are looked up before this test, so when both are missing each gets its own log
    // line.
    return themes && names ? GetThemeName(theme, level, *themes, *names) : nullptr;
}

}  // namespace Mirova
