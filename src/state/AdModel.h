// AdModel: the persisted self-promotion rotation (see AdProxy), stored as {"AdIndex":..}.
// Pulls in the full JSON header.
#pragma once

#include <nlohmann/json.hpp>

namespace Mirova
{

struct AdModel
{
    int AdIndex = 0;  // how many self-promotion videos have been handed to the video form
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdModel, AdIndex)

}  // namespace Mirova
