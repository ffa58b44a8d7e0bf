// DRTitle: the player's titles, in file order.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRTITLE_COLUMNS(C) \
    C(std::string, TitleName) \
    C(std::string, LocalizationKey)

class DRTitle final : public DataRow<DRTitle>
{
public:
    MIROVA_DATA_ROW(DRTitle, "Title", MIROVA_DRTITLE_COLUMNS)
};

}  // namespace Mirova
