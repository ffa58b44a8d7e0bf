// AdsTuKey: the ad placement names screens pass to the ad manager.
#pragma once

#include <string_view>

namespace Mirova::AdsTuKey
{

inline constexpr std::string_view walk_level_back_F = "walk_level_back_F";
// The interstitial in the middle of a level (on entering its third or fourth station).
inline constexpr std::string_view walk_level_middle_F = "walk_level_middle_F";

}  // namespace Mirova::AdsTuKey
