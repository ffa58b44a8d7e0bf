// DRThemeNames: display names of themes, used in turn.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRTHEMENAMES_COLUMNS(C) \
    C(int, ThemeId) \
    C(std::string, ThemeName) \
    C(std::string, LocalizationKey)

class DRThemeNames final : public DataRow<DRThemeNames>
{
public:
    MIROVA_DATA_ROW(DRThemeNames, "ThemeNames", MIROVA_DRTHEMENAMES_COLUMNS)
};

}  // namespace Mirova
