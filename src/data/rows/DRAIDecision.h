// DRAIDecision: how often the rival picks right, by player level.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRAIDECISION_COLUMNS(C) \
    C(int, MinLevel) \
    C(int, MaxLevel) \
    C(int, Correct1Chance) \
    C(int, Correct2Chance) \
    C(int, Correct3Chance)

class DRAIDecision final : public DataRow<DRAIDecision>
{
public:
    MIROVA_DATA_ROW(DRAIDecision, "AIDecision", MIROVA_DRAIDECISION_COLUMNS)
};

}  // namespace Mirova
