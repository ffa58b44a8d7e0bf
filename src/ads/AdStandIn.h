// AdStandIn: what the screens still call for ads until they move to CPAdManager (the real ad
// manager, with pacing and the ad service). An interstitial request shows nothing and answers its
// callback at once with false (no ad shown), a rewarded request counts as watched to its end at
// once (shown, reward, close: a reward screen must stay playable), and a banner request is only
// noted.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ads/AdCallbacks.h"
#include "ads/CPAdManager.h"

namespace Mirova
{

class AdStandIn
{
public:
    using InterstitialValType = CPAdManager::InterstitialValType;

    // Once, while the game loads.
    static void Init();

    // close(shown) is always called, exactly once.
    static void showInterstitialAD(std::string_view placement, InterstitialValType valType,
                                   const std::function<void(bool)>& close = {});

    // With WatchRewardedAds set (the default) the ad counts as watched to its end: shown, reward
    // (an empty one), close, in that order, at once. Cleared (tests, console `ads rewarded fail`),
    // the fail callback is called at once with NoAdServiceError and the others never.
    static void ShowRewardedAD(std::string_view placement, const AdTextCallBack& shownCallBack = {},
                               const AdTextCallBack& clickCallBack = {},
                               const AdTextCallBack& closeCallBack = {},
                               const AdRewardCallBack& rewardCallBack = {},
                               const AdFailCallBack& failCallBack = {});
    static constexpr int NoAdServiceError = -1;
    inline static bool WatchRewardedAds = true;

    static void showBannerAD(std::string_view placement);
    static void hideBannerAD();

    // The requests made so far (placement and kind of the latest), for tests and the console.
    inline static int InterstitialRequests = 0;
    inline static std::string LastInterstitialPlacement;
    inline static InterstitialValType LastInterstitialValType = InterstitialValType::ValTypeDefault;
    inline static int RewardedRequests = 0;
    inline static std::string LastRewardedPlacement;
    inline static int BannerRequests = 0;
    inline static std::string LastBannerPlacement;
    inline static bool BannerShown = false;
};

}  // namespace Mirova
