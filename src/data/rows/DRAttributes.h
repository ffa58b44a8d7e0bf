// DRAttributes: coin prices of the attribute upgrades; row L + 1 prices level L to L + 1.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRATTRIBUTES_COLUMNS(C) \
    C(int, Charm) \
    C(int, Score) \
    C(int, Mood)

class DRAttributes final : public DataRow<DRAttributes>
{
public:
    MIROVA_DATA_ROW(DRAttributes, "Attributes", MIROVA_DRATTRIBUTES_COLUMNS)
};

}  // namespace Mirova
