// ShopModel: rewarded ads watched per shop item (see ShopProxy), stored under "ShopProxy" as
// {"items":[{"itemId":..,"adCnt":..}]}. Pulls in the full JSON header.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace Mirova
{

struct ShopInfo
{
    int itemId = 0;
    int adCnt = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShopInfo, itemId, adCnt)

struct ShopModel
{
    std::vector<ShopInfo> items;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShopModel, items)

}  // namespace Mirova
