// AdsTuKey: the ad placement names screens pass to the ad manager.
#pragma once

#include <string_view>

namespace Mirova::AdsTuKey
{

inline constexpr std::string_view walk_level_back_F = "walk_level_back_F";
// The interstitial in the middle of a level (on entering its third or fourth station).
inline constexpr std::string_view walk_level_middle_F = "walk_level_middle_F";
// The banner under the main form's start screen (from level 2).
inline constexpr std::string_view walk_level_banner_M = "walk_level_banner_M";
// The interstitial after a won level (the leaderboard's close, the success dialog's claim).
inline constexpr std::string_view walk_level_finish_get_F = "walk_level_finish_get_F";
// The super-star button's rewarded ad on the main form.
inline constexpr std::string_view walk_level_start_superstar_R = "walk_level_start_superstar_R";

}  // namespace Mirova::AdsTuKey
