// DRFakeUserName: names for generated leaderboard entries.
#pragma once

#include <string>
#include <vector>

#include "data/DataRow.h"

namespace Mirova
{

#define MIROVA_DRFAKEUSERNAME_COLUMNS(C) \
    C(std::string, Name)

class DRFakeUserName final : public DataRow<DRFakeUserName>
{
public:
    MIROVA_DATA_ROW(DRFakeUserName, "FakeUserName", MIROVA_DRFAKEUSERNAME_COLUMNS)
};

}  // namespace Mirova
