// AttributeModel: the levels of Charm, Score and Mood (see AttributeProxy), stored under
// "AttributeProxy" as {"charmLevel":..,"scoreLevel":..,"moodLevel":..}. Pulls in the full JSON header.
#pragma once

#include <nlohmann/json.hpp>

#include "state/ModelNumbers.h"

namespace Mirova
{

struct AttributeModel
{
    int charmLevel = 1;
    int scoreLevel = 1;
    int moodLevel = 1;
};
MIROVA_STORED_MODEL(AttributeModel, charmLevel, scoreLevel, moodLevel)

}  // namespace Mirova
