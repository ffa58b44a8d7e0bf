// OlympicModle: the persisted contest records (see OlymplcProxy), stored as
// {"items":[{"Id":..,"Medal":..,"Showad":..}]}. Pulls in the full JSON header.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "state/ModelNumbers.h"

namespace Mirova
{

struct OlympicData
{
    int Id = 0;           // the DROlympicConfig id
    int Medal = -1;       // -1 never finished, else the last result: 1 won, 0 lost
    bool Showad = false;  // the contest is unlocked
};
MIROVA_STORED_MODEL(OlympicData, Id, Medal, Showad)

struct OlympicModle
{
    std::vector<OlympicData> items;  // one record per contest, in table order
};
MIROVA_STORED_MODEL(OlympicModle, items)

}  // namespace Mirova
