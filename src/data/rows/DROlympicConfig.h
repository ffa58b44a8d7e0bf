// DROlympicConfig: one row per contest.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

// The std::vector<int> columns pass as one macro argument each because the type holds no comma;
// std::pair<int, int> written here would split into two arguments.
#define MIROVA_DROLYMPICCONFIG_COLUMNS(C) \
    C(std::string, SportsType) \
    C(int, ItemBackground) \
    C(int, Theme) \
    C(int, BounceAssetId) \
    C(std::vector<int>, BounceLevels) \
    C(std::vector<int>, ClothesItems)

class DROlympicConfig final : public DataRow<DROlympicConfig>
{
public:
    MIROVA_DATA_ROW(DROlympicConfig, "OlympicConfig", MIROVA_DROLYMPICCONFIG_COLUMNS)
};

}  // namespace Mirova
