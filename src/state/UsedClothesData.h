// UsedClothesData: the items already worn in a level, stored as its JSON text
// ({"usedList":[101,102]}) under "KEY_HAS_USED_CLOTHES".
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "state/ModelNumbers.h"

namespace Mirova
{

struct UsedClothesData
{
    std::vector<int> usedList;
};
MIROVA_STORED_MODEL(UsedClothesData, usedList)

}  // namespace Mirova
