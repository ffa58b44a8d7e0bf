// CPAdManager: the one door screens use for ads. It drives the ad-mediation service
// (Services::AdNetwork() unless SetSdk installed another), keeps the rewarded unit, the two
// interstitial units and the banner loaded with exponential retries, applies the level and
// per-kind interval rules to interstitials, falls back from a missing rewarded ad to an
// interstitial, then to the game's own video, then to a toast, and reports every step to the
// publisher's usage and supply-side reporting and as mrv_ad_* events.
//
// A component singleton on its own persistent object: the first request (or Init) creates it
// and starts the service. The service's events arrive on the main loop. The SDK key is a secret
// and never reaches a log line. Without a world (or with SetSdk(nullptr)) every request behaves
// as "no fill".
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdCallbacks.h"
#include "platform/engine/Component.h"
#include "platform/services/IAdMediationSdk.h"
#include "util/ComponentSingleton.h"

namespace Mirova
{

class CPAdManager final : public Engine::Component,
                          public ComponentSingleton<CPAdManager>,
                          private Services::IAdMediationListener
{
    MIROVA_COMPONENT(CPAdManager)

public:
    // The kind of an interstitial request; it selects the request's minimum interval.
    enum class InterstitialValType : std::int32_t
    {
        ValTypeUnlimit = 0,
        ValTypeDefault = 1,
        ValTypeFinshLevel1 = 2,
        ValTypeFinshLevel2 = 3,
        ValTypeFinshLevel3 = 4,
        ValTypeFailRetry = 5,
        ValTypeDressuproom = 6,
    };
    using InterstitialCloseCallBack = std::function<void(const std::string& unit, bool shown)>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr int maxInterstitialRetryAttempt = 10;
    static constexpr int maxRewardedRetryAttempt = 10;
    // The rewarded request's own fail code when every fallback is used up.
    static constexpr int NoAdServiceError = -1;
    static constexpr std::string_view kLastShowTimeKey = "LAST_INTERSTITIAL_SHOW_TIME";
    static constexpr std::string_view kShownCountKey = "SHOWN_AD_COUNT_KEY";

    // Once, while the game loads: creates the manager (which starts the service).
    static void Init();

    // The service the manager drives from now on; null: none. Before the first request, it
    // replaces the one the manager would take at start (tests install their double so).
    static void SetSdk(Services::IAdMediationSdk* sdk);
    // Where "now" comes from (local time is derived from it); empty restores the system clock.
    static void SetClock(Clock clock);

    // close is called exactly once: (TU_INTERSTITIAL, true) at once when skipped by the level or
    // interval rules (answer true); (TU_INTERSTITIAL, false) at once when no unit is ready
    // (answer false); else later with the shown unit and whether it was dismissed normally.
    static bool showInterstitialAD(std::string_view placement, const InterstitialCloseCallBack& closeCallBack,
                                   InterstitialValType valType, bool fromReward = false);
    // The reward arrives through rewardCallBack only; see the fallbacks in the header comment.
    static void ShowRewardedAD(std::string_view placement, const AdTextCallBack& shownCallBack = {},
                               const AdTextCallBack& clickCallBack = {},
                               const AdTextCallBack& closeCallBack = {},
                               const AdRewardCallBack& rewardCallBack = {},
                               const AdFailCallBack& failCallBack = {});
    static void showBannerAD(std::string_view placement);
    static void hideBannerAD();

    // The minimum seconds between two interstitials of the kind.
    static int GetInterAdInterval(InterstitialValType valType);

    // Used after the service starts and for reloads.
    void PreloadAds();
    void loadRewardedAD(std::string_view unit);
    void loadInterstitialAD(std::string_view unit);
    void loadBannerAD(Services::AdBannerPosition position);

    // State the console and tests read.
    Services::IAdMediationSdk* Sdk() const { return m_Sdk; }
    bool isInitAdManager = false;
    bool isShowReward = false;
    InterstitialValType currencyValType = InterstitialValType::ValTypeDefault;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    double loadInterstitialAdDelaySeconds = 0;
    double loadRewardAdDelaySeconds = 0;
    std::string searchId_Int, searchId_reward_1, searchId_reward_2, searchId_banner;
    std::string currentShowingPlacementId;
    std::string currentShowingBannerPlacement;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool RequestInterstitial(std::string_view placement, const InterstitialCloseCallBack& closeCallBack,
                             InterstitialValType valType, bool fromReward);
    void RequestRewarded(std::string_view placement, const AdTextCallBack& shown, const AdTextCallBack& click,
                         const AdTextCallBack& close, const AdRewardCallBack& reward,
                         const AdFailCallBack& fail);
    void RequestBanner(std::string_view placement);
    void StartSdk();
    void Attach(Services::IAdMediationSdk* sdk);
    bool checkInterShowLimit(InterstitialValType valType);
    void ShowInterstitialUnit(std::string_view unit, std::string_view placement,
                              const InterstitialCloseCallBack& closeCallBack, int which);
    void saveInterShowTime();
    void CountShownAd();
    void SetSceneAudio(bool on);
    std::string NewSearchId();

    // The three reports.
    void BookRequest(std::string_view unit, std::string_view searchId);
    void BookShouldShow(std::string_view unit, std::string_view placement);
    void BookShown(std::string_view unit, std::string_view searchId, std::string_view placement,
                   std::string_view tu = {});
    void BookClick(std::string_view unit, std::string_view searchId, std::string_view placement,
                   std::string_view tu = {});
    void SendAdEvent(std::string_view name, std::string_view unit, std::string_view placement,
                     std::string_view tu, bool withTag);
    // The full-screen impression/click of an interstitial (under the rewarded unit while it
    // stands in for one).
    void BookInterstitial(bool click, const std::string& unit);
    const std::string& RewardedSearchId(std::string_view unit) const;

    void OnSdkInitialised() override;
    void OnInterstitialLoaded(const std::string& unit) override;
    void OnInterstitialLoadFailed(const std::string& unit, int errorCode) override;
    void OnInterstitialDisplayFailed(const std::string& unit, int errorCode) override;
    void OnInterstitialDisplayed(const std::string& unit) override;
    void OnInterstitialClicked(const std::string& unit) override;
    void OnInterstitialHidden(const std::string& unit) override;
    void OnRewardedLoaded(const std::string& unit) override;
    void OnRewardedLoadFailed(const std::string& unit, int errorCode) override;
    void OnRewardedDisplayFailed(const std::string& unit, int errorCode) override;
    void OnRewardedDisplayed(const std::string& unit) override;
    void OnRewardedClicked(const std::string& unit) override;
    void OnRewardedHidden(const std::string& unit) override;
    void OnRewardedReceived(const std::string& unit, const Services::AdSdkReward& reward) override;
    void OnBannerLoaded(const std::string& unit) override;
    void OnBannerLoadFailed(const std::string& unit, int errorCode) override;
    void OnBannerClicked(const std::string& unit) override;

    Services::IAdMediationSdk* m_Sdk = nullptr;
    InterstitialCloseCallBack interstitialCloseAction;
    AdTextCallBack rewardShowAction, rewardClickAction, rewardCloseAction;
    AdRewardCallBack rewardRewardedAction;
    AdFailCallBack rewardShowFailAction;
    // The sound groups' mute flags from before a full-screen ad silenced them.
    std::map<std::string, bool> m_MutedBefore;
    bool m_AudioOff = false;
    // Search ids come from a generator of their own, so the game's random draws stay the same
    // with or without ads.
    std::mt19937_64 m_SearchIds{std::random_device{}()};
};

}  // namespace Mirova
