// ThemeData: one slot of the lucky spin — a theme with the display name of this pass through
// the rotation, at rate 1 (normal) or 2 (double). Rows point into the loaded tables.
#pragma once

#include <string>

namespace Mirova
{

class DRTheme;
class DRThemeNames;

struct ThemeData
{
    ThemeData() = default;
    // uniId: the theme id at rate 1, else the theme id plus themeCount (the rows of the theme table).
    ThemeData(const DRTheme* theme, const DRThemeNames* themeNames, int rate, int themeCount);

    const DRTheme* theme = nullptr;
    const DRThemeNames* themeNames = nullptr;  // null when the theme has no names
    int rate = 1;
    int uniId = 0;

    // The dictionary text of the name's LocalizationKey ("" without a name).
    std::string ThemeName() const;
};

}  // namespace Mirova
