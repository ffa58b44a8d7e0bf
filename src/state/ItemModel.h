// ItemModel: the persisted record of owned items (see ItemProxy). Pulls in the full JSON header.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "state/ModelNumbers.h"

namespace Mirova
{

struct Item
{
    int itemId = 0;
    int count = 0;
};
MIROVA_STORED_MODEL(Item, itemId, count)

struct ItemModel
{
    std::vector<Item> items;
};
MIROVA_STORED_MODEL(ItemModel, items)

}  // namespace Mirova
