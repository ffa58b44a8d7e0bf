// UserModel JSON: the member names are the stored names; the rank record goes under both names.
#include "state/UserModel.h"

#include "state/ModelNumbers.h"

namespace Mirova
{

// The JSON library finds this pair through the namespace of UserModel, so both must stay in
// Mirova. Rank and m_rankData are copies of one record, made by the conversion of UserRankData, so
// whichever name is read gives the same rank.
void to_json(nlohmann::json& json, const UserModel& model)
{
    json = nlohmann::json{
        {"Level", model.Level},
        {"Coin", model.Coin},
        {"Cash", model.Cash},
        {"UnlockingClothesId", model.UnlockingClothesId},
        {"UnlockTimes", model.UnlockTimes},
        {"TotalUnlockTimes", model.TotalUnlockTimes},
        {"SelectingSkin", model.SelectingSkin},
        {"SelectingBody", model.SelectingBody},
        {"SelectingAni", model.SelectingAni},
        {"SelectingEyebrow", model.SelectingEyebrow},
        {"SelectingHair", model.SelectingHair},
        {"SelectingEye", model.SelectingEye},
        {"Rank", model.Rank},
        {"m_rankData", model.Rank},
    };
}

void from_json(const nlohmann::json& json, UserModel& model)
{
    // Reads into a fresh model, so a member missing from the JSON gets its default, not the value
    // the caller's model held before.
    UserModel read;
    ModelNumbers::StoredObject stored(json, "UserModel");
    // Only these three have a range: a stored Level of 0 reads as 1, and a Coin of -5 as 0.
    stored.Int("Level", read.Level, UserModel::kMinLevel, UserModel::kMaxLevel)
        .Int("Coin", read.Coin, UserModel::kMinCoin, UserModel::kMaxCoin)
        .Real("Cash", read.Cash, UserModel::kMinCash, UserModel::kMaxCash)
        .Int("UnlockingClothesId", read.UnlockingClothesId)
        .Int("UnlockTimes", read.UnlockTimes)
        .Int("TotalUnlockTimes", read.TotalUnlockTimes)
        .Int("SelectingSkin", read.SelectingSkin)
        .Int("SelectingBody", read.SelectingBody)
        .Int("SelectingAni", read.SelectingAni)
        .Int("SelectingEyebrow", read.SelectingEyebrow)
        .Int("SelectingHair", read.SelectingHair)
        .Int("SelectingEye", read.SelectingEye)
        .Field(json.contains("m_rankData") ? "m_rankData" : "Rank", read.Rank);
    // Reached only when no read has thrown, so a failed read leaves the caller's model as it was.
    model = read;
}

}  // namespace Mirova
