// ThemeRotation: which theme, and which of its names, a level shows. The themes with
// ExpDefault > 0, ordered by ExpDefault (equal values keep table order), repeat level after
// level; each full pass through the theme table moves every theme on to its next name.
// Reads the theme and theme-name tables (the loaded ones unless given).
#pragma once

#include "data/rows/DRTheme.h"
#include "data/rows/DRThemeNames.h"
#include "platform/framework/DataTable.h"

namespace Mirova
{

class ThemeRotation
{
public:
    // The theme of `level` (at least 1): row (level - 1) mod n of the rotation. Null (logged)
    // when no theme has ExpDefault > 0 or the table is not loaded.
    static const DRTheme* GetTheme(int level, const Framework::DataTable<DRTheme>& themes);
    static const DRTheme* GetTheme(int level);

    // The name of `theme` at `level`: its name rows in table order, row P mod m with
    // P = (level - 1) div (rows of the whole theme table). Null (logged) when it has no names.
    static const DRThemeNames* GetThemeName(const DRTheme& theme, int level,
                                            const Framework::DataTable<DRTheme>& themes,
                                            const Framework::DataTable<DRThemeNames>& names);
    static const DRThemeNames* GetThemeName(const DRTheme& theme, int level);

    // P above: the completed passes through the theme table before `level` (0 for an empty table).
    static int PassIndex(int level, int themeCount);
};

}  // namespace Mirova
