// OlympicModle: the persisted contest records (see OlymplcProxy), stored as
// {"items":[{"Id":..,"Medal":..,"Showad":..}]}. Pulls in the full JSON header.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace Mirova
{

struct OlympicData
{
    int Id = 0;           // the DROlympicConfig id
    int Medal = -1;       // -1 never finished, else the last result: 1 won, 0 lost
    bool Showad = false;  // the contest is unlocked
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OlympicData, Id, Medal, Showad)

struct OlympicModle
{
    std::vector<OlympicData> items;  // one record per contest, in table order
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OlympicModle, items)

}  // namespace Mirova
