// AdsTuKey: the ad units of the build (AdSettings, from Configs/AdSettings.json) with their
// ad-space numbers, and the placement names screens pass to the ad manager. A placement's
// suffix tells its kind: _R rewarded, _F interstitial, _M banner.
#pragma once

#include <string_view>

#include "ads/AdSettings.h"

namespace Mirova::AdsTuKey
{

inline constexpr std::string_view TU_REWARD_1 = AdSettings::TU_REWARD_1;
inline constexpr std::string_view TU_INTERSTITIAL = AdSettings::TU_INTERSTITIAL;
// Used only for the ad-optimisation group.
inline constexpr std::string_view TU_INTERSTITIAL_2 = AdSettings::TU_INTERSTITIAL_2;
inline constexpr std::string_view TU_HOMEPAGE_BANNER = AdSettings::TU_HOMEPAGE_BANNER;
inline constexpr int TU_REWARD_1_TU = AdSettings::TU_REWARD_1_TU;
inline constexpr int TU_INTERSTITIAL_TU = AdSettings::TU_INTERSTITIAL_TU;
inline constexpr int TU_INTERSTITIAL_2_TU = AdSettings::TU_INTERSTITIAL_2_TU;
inline constexpr int TU_HOMEPAGE_BANNER_TU = AdSettings::TU_HOMEPAGE_BANNER_TU;

// The supply-side platform number sent with every supply-side report.
inline constexpr int kSspId = 20;

// The ad-space number of one of the four units; 0 for any other text.
constexpr int mapingTuWithAdUnitId(std::string_view adUnitId)
{
    if (adUnitId == TU_REWARD_1)
        return TU_REWARD_1_TU;
    if (adUnitId == TU_INTERSTITIAL)
        return TU_INTERSTITIAL_TU;
    if (adUnitId == TU_INTERSTITIAL_2)
        return TU_INTERSTITIAL_2_TU;
    if (adUnitId == TU_HOMEPAGE_BANNER)
        return TU_HOMEPAGE_BANNER_TU;
    return 0;
}

inline constexpr std::string_view walk_level_finish_get_F = "walk_level_finish_get_F";
inline constexpr std::string_view walk_level_fail_retry_F = "walk_level_fail_retry_F";
inline constexpr std::string_view walk_level_clothes_unlock_F = "walk_level_clothes_unlock_F";
inline constexpr std::string_view walk_level_finish_double_R = "walk_level_finish_double_R";
inline constexpr std::string_view walk_level_clothes_unlock_R = "walk_level_clothes_unlock_R";
inline constexpr std::string_view walk_level_fail_skip_R = "walk_level_fail_skip_R";
inline constexpr std::string_view walk_level_box_R = "walk_level_box_R";
inline constexpr std::string_view walk_level_banner_M = "walk_level_banner_M";
inline constexpr std::string_view walk_shop_character_unlock_R = "walk_shop_character_unlock_R";
inline constexpr std::string_view walk_shop_skin_unlock_R = "walk_shop_skin_unlock_R";
inline constexpr std::string_view walk_shop_outfit_unlock_R = "walk_shop_outfit_unlock_R";
inline constexpr std::string_view walk_main_outfit_unlock_R = "walk_main_outfit_unlock_R";
inline constexpr std::string_view walk_level_unlock_pk_R = "walk_level_unlock_pk_R";
inline constexpr std::string_view walk_level_start_charm_R = "walk_level_start_charm_R";
inline constexpr std::string_view walk_level_start_score_R = "walk_level_start_score_R";
inline constexpr std::string_view walk_level_start_mood_R = "walk_level_start_mood_R";
inline constexpr std::string_view walk_level_middle_F = "walk_level_middle_F";
inline constexpr std::string_view walk_level_back_F = "walk_level_back_F";
inline constexpr std::string_view run_level_shop_get_clothes_R = "run_level_shop_get_clothes_R";
inline constexpr std::string_view walk_level_start_spin_double_R = "walk_level_start_spin_double_R";
inline constexpr std::string_view walk_level_start_superstar_R = "walk_level_start_superstar_R";
inline constexpr std::string_view walk_level_open_scratch_R = "walk_level_open_scratch_R";
inline constexpr std::string_view walk_level_spin_R = "walk_level_spin_R";
inline constexpr std::string_view walk_level_nine_box_R = "walk_level_nine_box_R";
inline constexpr std::string_view walk_level_open_chest_R = "walk_level_open_chest_R";
inline constexpr std::string_view walk_level_big_box_R = "walk_level_big_box_R";
inline constexpr std::string_view walk_level_oly_beauty_R = "walk_level_oly_beauty_R";
inline constexpr std::string_view walk_dressing_unlock_R = "walk_dressing_unlock_R";
inline constexpr std::string_view walk_level_speed_R = "walk_level_speed_R";

// Every placement above, for the checks that walk them all.
inline constexpr std::string_view kAllPlacements[] = {
    walk_level_finish_get_F,
    walk_level_fail_retry_F,
    walk_level_clothes_unlock_F,
    walk_level_finish_double_R,
    walk_level_clothes_unlock_R,
    walk_level_fail_skip_R,
    walk_level_box_R,
    walk_level_banner_M,
    walk_shop_character_unlock_R,
    walk_shop_skin_unlock_R,
    walk_shop_outfit_unlock_R,
    walk_main_outfit_unlock_R,
    walk_level_unlock_pk_R,
    walk_level_start_charm_R,
    walk_level_start_score_R,
    walk_level_start_mood_R,
    walk_level_middle_F,
    walk_level_back_F,
    run_level_shop_get_clothes_R,
    walk_level_start_spin_double_R,
    walk_level_start_superstar_R,
    walk_level_open_scratch_R,
    walk_level_spin_R,
    walk_level_nine_box_R,
    walk_level_open_chest_R,
    walk_level_big_box_R,
    walk_level_oly_beauty_R,
    walk_dressing_unlock_R,
    walk_level_speed_R,
};

}  // namespace Mirova::AdsTuKey
