// ItemModel: the persisted record of owned items (see ItemProxy). Pulls in the full JSON header.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace Mirova
{

struct Item
{
    int itemId = 0;
    int count = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Item, itemId, count)

struct ItemModel
{
    std::vector<Item> items;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemModel, items)

}  // namespace Mirova
