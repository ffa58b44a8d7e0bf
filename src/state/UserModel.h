// UserModel: the persisted user progress (see UserProxy), stored under "UserProxy" as the JSON
// of its members. The rank record is written twice, as "Rank" and "m_rankData"; reading prefers
// "m_rankData". Missing members keep their defaults; a member of the wrong kind makes the whole
// model unreadable (the proxy then keeps the text aside). Pulls in the full JSON header.
#pragma once

#include <nlohmann/json.hpp>

#include "state/UserRankData.h"

namespace Mirova
{

struct UserModel
{
    int Level = 1;
    int Coin = 0;
    double Cash = 0.0;
    int UnlockingClothesId = 0;
    int UnlockTimes = 0;
    int TotalUnlockTimes = 0;
    int SelectingSkin = 201;
    int SelectingBody = 301;
    int SelectingAni = 901;
    int SelectingEyebrow = 401;
    int SelectingHair = 501;
    int SelectingEye = 601;
    UserRankData Rank;
};

void to_json(nlohmann::json& json, const UserModel& model);
void from_json(const nlohmann::json& json, UserModel& model);

}  // namespace Mirova
