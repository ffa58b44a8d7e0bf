// DRItem: everything the player can own.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRITEM_COLUMNS(C) \
    C(std::string, Desc) \
    C(int, Type) \
    C(std::string, IconName) \
    C(int, DefaultCount) \
    C(int, AssetId)

class DRItem final : public DataRow<DRItem>
{
public:
    MIROVA_DATA_ROW(DRItem, "Item", MIROVA_DRITEM_COLUMNS)
};

}  // namespace Mirova
