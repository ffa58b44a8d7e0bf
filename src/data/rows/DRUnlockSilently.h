// DRUnlockSilently: items granted without any screen when the player reaches a level.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRUNLOCKSILENTLY_COLUMNS(C) \
    C(int, Item) \
    C(int, UnlockLevel)

class DRUnlockSilently final : public DataRow<DRUnlockSilently>
{
public:
    MIROVA_DATA_ROW(DRUnlockSilently, "UnlockSilently", MIROVA_DRUNLOCKSILENTLY_COLUMNS)
};

}  // namespace Mirova
