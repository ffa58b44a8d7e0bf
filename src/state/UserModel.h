// UserModel: the persisted user progress (see UserProxy), stored under "UserProxy" as the JSON
// of its members. The rank record is written twice, as "Rank" and "m_rankData"; reading prefers
// "m_rankData". Missing members keep their defaults; a stored number outside its member's range
// reads as the nearer end (ModelNumbers); a member that is not a number makes the whole model
// unreadable (the proxy then keeps the text aside). Pulls in the full JSON header.
#pragma once

#include <cfloat>
#include <climits>

#include <nlohmann/json.hpp>

#include "state/UserRankData.h"

namespace Mirova
{

struct UserModel
{
    // The ranges the proxy keeps: a level starts at 1, coins never go below 0, cash is a
    // non-negative amount that fits a single-precision float.
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = INT_MAX;
    static constexpr int kMinCoin = 0;
    static constexpr int kMaxCoin = INT_MAX;
    static constexpr double kMinCash = 0.0;
    static constexpr double kMaxCash = FLT_MAX;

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
