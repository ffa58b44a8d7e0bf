// ThemeModel: the outfit chosen for each theme (see ThemeProxy), stored under "ThemeProxy" as
// {"SelectedClothes1":[{"themeId":..,"clothId":..}]}. Pulls in the full JSON header.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace Mirova
{

struct ThemeSelectedClothes
{
    int themeId = 0;
    int clothId = -1;  // an item id; -1 when cleared

    friend bool operator==(const ThemeSelectedClothes&, const ThemeSelectedClothes&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThemeSelectedClothes, themeId, clothId)

struct ThemeModel
{
    std::vector<ThemeSelectedClothes> SelectedClothes1;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThemeModel, SelectedClothes1)

}  // namespace Mirova
