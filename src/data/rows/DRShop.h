// DRShop: how each purchasable item is sold; Id is the item id.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRSHOP_COLUMNS(C) \
    C(std::string, Name) \
    C(int, CostType) \
    C(int, CostValue) \
    C(int, Order) \
    C(int, Type) \
    C(int, BelongTheme) \
    C(int, D3ClothesAssetId)

class DRShop final : public DataRow<DRShop>
{
public:
    MIROVA_DATA_ROW(DRShop, "Shop", MIROVA_DRSHOP_COLUMNS)
};

}  // namespace Mirova
