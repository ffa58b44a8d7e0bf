// ThemeData: the slot's identity and display name.
#include "state/ThemeData.h"

#include "data/rows/DRTheme.h"
#include "data/rows/DRThemeNames.h"
#include "state/StateLookups.h"

namespace Mirova
{

// Builds a slot whose uniId tells the two rates apart: with 8 themes, theme 3 gets 3 at rate 1 and
// 11 at rate 2. A null theme counts as id 0.
ThemeData::ThemeData(const DRTheme* theme_, const DRThemeNames* themeNames_, int rate_, int themeCount)
    : theme(theme_), themeNames(themeNames_), rate(rate_)
{
    const int themeId = theme ? theme->Id() : 0;
    uniId = rate == 1 ? themeId : themeId + themeCount;
}

std::string ThemeData::ThemeName() const
{
    return themeNames ? StateLookups::Localized(themeNames->LocalizationKey) : std::string();
}

}  // namespace Mirova
