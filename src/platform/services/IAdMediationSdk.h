// The ad-mediation service as the ad manager sees it: a key and an initialisation, then loads,
// readiness checks and shows of full-screen units (interstitial, rewarded) and one banner. What
// the service does comes back later as events to the one listener, always on the main loop
// (never from inside the call that caused it, so a caller's state is settled first).
// Implementations: the desktop ad network stand-in (DesktopAdNetwork) and the doubles of the
// tests. Standard library only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Services
{

// What a rewarded unit grants, as the service reports it.
struct AdSdkReward
{
    std::string label;
    int amount = 0;
};

enum class AdBannerPosition
{
    BottomCentre,
};

// The service's events. Units are the ad unit ids the calls named.
class IAdMediationListener
{
public:
    virtual ~IAdMediationListener() = default;

    virtual void OnSdkInitialised() = 0;

    virtual void OnInterstitialLoaded(const std::string& unit) = 0;
    virtual void OnInterstitialLoadFailed(const std::string& unit, int errorCode) = 0;
    virtual void OnInterstitialDisplayFailed(const std::string& unit, int errorCode) = 0;
    virtual void OnInterstitialDisplayed(const std::string& unit) = 0;
    virtual void OnInterstitialClicked(const std::string& unit) = 0;
    virtual void OnInterstitialHidden(const std::string& unit) = 0;

    virtual void OnRewardedLoaded(const std::string& unit) = 0;
    virtual void OnRewardedLoadFailed(const std::string& unit, int errorCode) = 0;
    virtual void OnRewardedDisplayFailed(const std::string& unit, int errorCode) = 0;
    virtual void OnRewardedDisplayed(const std::string& unit) = 0;
    virtual void OnRewardedClicked(const std::string& unit) = 0;
    virtual void OnRewardedHidden(const std::string& unit) = 0;
    virtual void OnRewardedReceived(const std::string& unit, const AdSdkReward& reward) = 0;

    virtual void OnBannerLoaded(const std::string& unit) = 0;
    virtual void OnBannerLoadFailed(const std::string& unit, int errorCode) = 0;
    virtual void OnBannerClicked(const std::string& unit) = 0;
};

class IAdMediationSdk
{
public:
    virtual ~IAdMediationSdk() = default;

    // The listener must outlive its use; null stops the events.
    virtual void SetListener(IAdMediationListener* listener) = 0;

    virtual void SetSdkKey(std::string_view key) = 0;
    // Answers with OnSdkInitialised.
    virtual void Initialise() = 0;

    // A unit is ready from its "loaded" event until it is shown.
    virtual void LoadInterstitial(std::string_view unit) = 0;
    virtual bool IsInterstitialReady(std::string_view unit) const = 0;
    virtual void ShowInterstitial(std::string_view unit, std::string_view placement) = 0;

    virtual void LoadRewarded(std::string_view unit) = 0;
    virtual bool IsRewardedReady(std::string_view unit) const = 0;
    virtual void ShowRewarded(std::string_view unit, std::string_view placement) = 0;

    // Creating the banner starts its loads (the service refreshes it by itself later).
    virtual void CreateBanner(std::string_view unit, AdBannerPosition position) = 0;
    // 0xRRGGBBAA; 0 is fully transparent.
    virtual void SetBannerBackgroundColour(std::string_view unit, std::uint32_t rgba) = 0;
    virtual void SetBannerPlacement(std::string_view unit, std::string_view placement) = 0;
    virtual void ShowBanner(std::string_view unit) = 0;
    virtual void HideBanner(std::string_view unit) = 0;
};

}  // namespace Services
