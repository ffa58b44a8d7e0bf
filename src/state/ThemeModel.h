// ThemeModel: the outfit chosen for each theme (see ThemeProxy), stored under "ThemeProxy" as
// {"SelectedClothes1":[{"themeId":..,"clothId":..}]}. Pulls in the full JSON header.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "state/ModelNumbers.h"

namespace Mirova
{

struct ThemeSelectedClothes
{
    int themeId = 0;
    int clothId = -1;  // an item id; -1 when cleared

    friend bool operator==(const ThemeSelectedClothes&, const ThemeSelectedClothes&) = default;
};
MIROVA_STORED_MODEL(ThemeSelectedClothes, themeId, clothId)

struct ThemeModel
{
    std::vector<ThemeSelectedClothes> SelectedClothes1;
};
MIROVA_STORED_MODEL(ThemeModel, SelectedClothes1)

}  // namespace Mirova
