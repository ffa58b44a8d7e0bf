// AdsTuKey: the ad placement names screens pass to the ad manager.
#pragma once

#include <string_view>

namespace Mirova::AdsTuKey
{

inline constexpr std::string_view walk_level_back_F = "walk_level_back_F";

}  // namespace Mirova::AdsTuKey
