// DRRewardRnd: rewards of the mini-games, in weighted pools.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRREWARDRND_COLUMNS(C) \
    C(int, Type) \
    C(int, ItemId) \
    C(int, Chance) \
    C(int, Num) \
    C(std::string, ImageName)

class DRRewardRnd final : public DataRow<DRRewardRnd>
{
public:
    MIROVA_DATA_ROW(DRRewardRnd, "RewardRnd", MIROVA_DRREWARDRND_COLUMNS)
};

}  // namespace Mirova
