// AttributeModel: the levels of Charm, Score and Mood (see AttributeProxy), stored under
// "AttributeProxy" as {"charmLevel":..,"scoreLevel":..,"moodLevel":..}. Pulls in the full JSON header.
#pragma once

#include <nlohmann/json.hpp>

namespace Mirova
{

struct AttributeModel
{
    int charmLevel = 1;
    int scoreLevel = 1;
    int moodLevel = 1;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AttributeModel, charmLevel, scoreLevel, moodLevel)

}  // namespace Mirova
