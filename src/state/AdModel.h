// AdModel: the persisted self-promotion rotation (see AdProxy), stored as {"AdIndex":..}.
// Pulls in the full JSON header.
#pragma once

#include <nlohmann/json.hpp>

#include "state/ModelNumbers.h"

namespace Mirova
{

struct AdModel
{
    int AdIndex = 0;  // how many self-promotion videos have been handed to the video form
};
MIROVA_STORED_MODEL(AdModel, AdIndex)

}  // namespace Mirova
