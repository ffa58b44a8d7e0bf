// UserModel JSON: the member names are the stored names; the rank record goes under both names.
#include "state/UserModel.h"

namespace Mirova
{

namespace
{

template <typename T>
void ReadMember(const nlohmann::json& json, const char* name, T& value)
{
    auto it = json.find(name);
    if (it != json.end())
        it->get_to(value);  // a value of the wrong kind throws: the model is unreadable
}

}  // namespace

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
    if (!json.is_object())
        throw nlohmann::json::type_error::create(302, "the user model is not a JSON object", &json);
    UserModel read;
    ReadMember(json, "Level", read.Level);
    ReadMember(json, "Coin", read.Coin);
    ReadMember(json, "Cash", read.Cash);
    ReadMember(json, "UnlockingClothesId", read.UnlockingClothesId);
    ReadMember(json, "UnlockTimes", read.UnlockTimes);
    ReadMember(json, "TotalUnlockTimes", read.TotalUnlockTimes);
    ReadMember(json, "SelectingSkin", read.SelectingSkin);
    ReadMember(json, "SelectingBody", read.SelectingBody);
    ReadMember(json, "SelectingAni", read.SelectingAni);
    ReadMember(json, "SelectingEyebrow", read.SelectingEyebrow);
    ReadMember(json, "SelectingHair", read.SelectingHair);
    ReadMember(json, "SelectingEye", read.SelectingEye);
    if (json.contains("m_rankData"))
        ReadMember(json, "m_rankData", read.Rank);
    else
        ReadMember(json, "Rank", read.Rank);
    model = read;
}

}  // namespace Mirova
