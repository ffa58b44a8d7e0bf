// DRDressingRoomObjects: dressing-room furniture bought with coins.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

// Each entry is a type and a name handed to the macro C; every line but the last needs its
// trailing backslash, or the list ends early.
#define MIROVA_DRDRESSINGROOMOBJECTS_COLUMNS(C) \
    C(std::string, Item) \
    C(int, UnlockCoin) \
    C(std::string, ItemName) \
    C(std::string, UnlockImage)

class DRDressingRoomObjects final : public DataRow<DRDressingRoomObjects>
{
public:
    MIROVA_DATA_ROW(DRDressingRoomObjects, "DressingRoomObjects", MIROVA_DRDRESSINGROOMOBJECTS_COLUMNS)
};

}  // namespace Mirova
