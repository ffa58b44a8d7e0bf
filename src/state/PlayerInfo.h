// PlayerInfo: one generated leaderboard rival (UserProxy::GetFakeUserNameList).
#pragma once

#include <string>

namespace Mirova
{

struct PlayerInfo
{
    int rank = 0;
    std::string pName;
    int countryId = 0;
};

}  // namespace Mirova
