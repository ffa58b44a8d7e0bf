// DRDressRoomClothes: what the wardrobe and shoe racks show; Id is also the pool asset id.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRDRESSROOMCLOTHES_COLUMNS(C) \
    C(int, ItemID) \
    C(int, Type) \
    C(bool, Long)

class DRDressRoomClothes final : public DataRow<DRDressRoomClothes>
{
public:
    MIROVA_DATA_ROW(DRDressRoomClothes, "DressRoomClothes", MIROVA_DRDRESSROOMCLOTHES_COLUMNS)
};

}  // namespace Mirova
