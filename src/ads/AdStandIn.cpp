/*
 * Answers the game's ad requests without an ad service, recording the count and last placement of
 * each kind. Callbacks run before the request returns, so callers must be ready for them at once.
 * An interstitial reports false, a rewarded ad is either watched or failed depending on
 * WatchRewardedAds, and a banner just switches BannerShown.
 */
#include "ads/AdStandIn.h"

#include "platform/engine/Log.h"

namespace Mirova
{

void AdStandIn::Init() {}

void AdStandIn::showInterstitialAD(std::string_view placement, InterstitialValType valType,
                                   const std::function<void(bool)>& close)
{
    ++InterstitialRequests;
    LastInterstitialPlacement = std::string(placement);
    LastInterstitialValType = valType;
    Engine::Log::Info("AdStandIn: interstitial " + LastInterstitialPlacement +
                      " requested (no ad service; not shown).");
    if (close)
        close(false);
}

void AdStandIn::ShowRewardedAD(std::string_view placement, const AdTextCallBack& shownCallBack,
                               const AdTextCallBack& /*clickCallBack*/, const AdTextCallBack& closeCallBack,
                               const AdRewardCallBack& rewardCallBack, const AdFailCallBack& failCallBack)
{
    ++RewardedRequests;
    LastRewardedPlacement = std::string(placement);
    // Copies: a callback may end the screen that owns the originals.
    const std::string shownPlacement = LastRewardedPlacement;
    if (WatchRewardedAds)
    {
        Engine::Log::Info("AdStandIn: rewarded ad " + shownPlacement +
                          " counted as watched (no ad service).");
        // The callbacks get the local copy because a request made inside one would overwrite
        // LastRewardedPlacement. The order is shown, reward, close, so the reward is granted
        // before the close handler runs.
        if (shownCallBack)
            shownCallBack(shownPlacement);
        // The reward has no label and an amount of 0, so a handler cannot take the size of the
        // grant from it.
        if (rewardCallBack)
            rewardCallBack(shownPlacement, AdReward{});
        if (closeCallBack)
            closeCallBack(shownPlacement);
        return;
    }
    Engine::Log::Info("AdStandIn: rewarded ad " + shownPlacement + " requested (no ad service; not shown).");
    if (failCallBack)
        failCallBack(shownPlacement, NoAdServiceError);
}

void AdStandIn::showBannerAD(std::string_view placement)
{
    ++BannerRequests;
    LastBannerPlacement = std::string(placement);
    BannerShown = true;
}

void AdStandIn::hideBannerAD()
{
    BannerShown = false;
}

}  // namespace Mirova
