// ShopModel: rewarded ads watched per shop item (see ShopProxy), stored under "ShopProxy" as
// {"items":[{"itemId":..,"adCnt":..}]}. Pulls in the full JSON header.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "state/ModelNumbers.h"

namespace Mirova
{

struct ShopInfo
{
    int itemId = 0;
    int adCnt = 0;
};
MIROVA_STORED_MODEL(ShopInfo, itemId, adCnt)

struct ShopModel
{
    std::vector<ShopInfo> items;
};
MIROVA_STORED_MODEL(ShopModel, items)

}  // namespace Mirova
