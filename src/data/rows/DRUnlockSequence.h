// DRUnlockSequence: clothes unlocked step by step by winning levels.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRUNLOCKSEQUENCE_COLUMNS(C) \
    C(int, Theme) \
    C(int, TotalUnlockTimes)

class DRUnlockSequence final : public DataRow<DRUnlockSequence>
{
public:
    MIROVA_DATA_ROW(DRUnlockSequence, "UnlockSequence", MIROVA_DRUNLOCKSEQUENCE_COLUMNS)
};

}  // namespace Mirova
