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
// The rewarded ad that unlocks a contest (contest list, contest offer).
inline constexpr std::string_view walk_level_oly_beauty_R = "walk_level_oly_beauty_R";

// The speed dialog's rewarded ad before a level.
inline constexpr std::string_view walk_level_speed_R = "walk_level_speed_R";
// An attribute bought by ad on the start screen: Charm, Score, Mood.
inline constexpr std::string_view walk_level_start_charm_R = "walk_level_start_charm_R";
inline constexpr std::string_view walk_level_start_score_R = "walk_level_start_score_R";
inline constexpr std::string_view walk_level_start_mood_R = "walk_level_start_mood_R";
// An attack prop of the attack list unlocked by ad.
inline constexpr std::string_view walk_level_unlock_pk_R = "walk_level_unlock_pk_R";

// The level's result dialogs: the success dialog's multiplied claim, the fail
// dialog's retry and skip.
inline constexpr std::string_view walk_level_finish_double_R = "walk_level_finish_double_R";
inline constexpr std::string_view walk_level_fail_retry_F = "walk_level_fail_retry_F";
inline constexpr std::string_view walk_level_fail_skip_R = "walk_level_fail_skip_R";
// The clothes-unlock dialog: its claim by ad, and the interstitial of its close.
inline constexpr std::string_view walk_level_clothes_unlock_R = "walk_level_clothes_unlock_R";
inline constexpr std::string_view walk_level_clothes_unlock_F = "walk_level_clothes_unlock_F";
// The reward mini-games: more picks of the nine chests, one more chest of their ad variant, the
// big chest, each chest of the chest opening.
inline constexpr std::string_view walk_level_box_R = "walk_level_box_R";
inline constexpr std::string_view walk_level_nine_box_R = "walk_level_nine_box_R";
inline constexpr std::string_view walk_level_big_box_R = "walk_level_big_box_R";
inline constexpr std::string_view walk_level_open_chest_R = "walk_level_open_chest_R";
}  // namespace Mirova::AdsTuKey
