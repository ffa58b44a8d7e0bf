// UsedClothesData: the items already worn in a level, stored as its JSON text
// ({"usedList":[101,102]}) under "KEY_HAS_USED_CLOTHES".
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace Mirova
{

struct UsedClothesData
{
    std::vector<int> usedList;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UsedClothesData, usedList)

}  // namespace Mirova
