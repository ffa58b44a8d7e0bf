// The desktop stand-in for the ad-mediation service: loads that finish after a delay with a
// seeded chance of fill, shows that run a countdown, and a banner that refreshes itself. It runs
// on the time it is given by Update (the game's frame time: a fake clock headless), never on the
// wall clock, and draws its chances from a random stream of its own, so the game's draws stay
// the same with or without ads.
//
// Every call only records what is due; events reach the listener from Update, in the order they
// became due, so a caller's state is settled before it hears of the result. The listener may call
// back in while an event is delivered; what that makes due waits for the next Update.
//
// The window draws a shown ad and the banner from GetShowing() / IsBannerShown(); Close() and
// Click() are the overlay's (and the console's) buttons. Standard library only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/IAdMediationSdk.h"

namespace Services
{

// The stand-in's behaviour, from "--ads fill=0.9,fail=0.05,load=0.5s,rewarded=5s,interstitial=2s".
struct AdNetworkSettings
{
    double fill = 1;          // chance that a load (or a banner refresh) brings an ad
    double fail = 0;          // chance that a shown ad fails to display
    double load = 0.5;        // seconds from a load request to its result
    double rewarded = 5;      // seconds a rewarded ad runs before it ends by itself
    double interstitial = 2;  // seconds an interstitial runs before it ends by itself
    double banner = 30;       // seconds between banner refreshes

    // "name=value" pairs separated by commas; chances from 0 to 1, durations in seconds with an
    // optional "s" (load may be 0; the others above 0, at most a day). Names not given keep their
    // defaults; an empty text is all defaults. On bad text answers false, `out` unchanged, and
    // `error` says which pair and why.
    static bool Parse(std::string_view text, AdNetworkSettings& out, std::string& error);
    // The settings in Parse's form, every name given ("fill=1,fail=0,load=0.5s,...").
    std::string ToText() const;
};

class DesktopAdNetwork final : public IAdMediationSdk
{
public:
    // Error codes of the events.
    static constexpr int kErrorNoFill = 204;           // a load found no ad
    static constexpr int kErrorDisplayFailed = -4001;  // a shown ad could not display
    static constexpr int kErrorNotReady = -4002;       // shown before it loaded, or over another ad

    enum class Kind
    {
        Interstitial,
        Rewarded,
    };
    // The full-screen ad on screen.
    struct Showing
    {
        Kind kind = Kind::Interstitial;
        std::string unit;
        std::string placement;
        double secondsLeft = 0;
    };

    explicit DesktopAdNetwork(AdNetworkSettings settings = {}, std::uint64_t seed = 0);

    const AdNetworkSettings& GetSettings() const { return m_Settings; }

    // Moves the network's time on by `seconds` (negative counts as 0), settles what fell due and
    // then delivers the queued events.
    void Update(double seconds);

    // The overlay's close button: ends the shown ad early (hidden, no reward). False when none shows.
    bool Close();
    // A click on the shown full-screen ad, else on the banner while it shows. False when neither.
    bool Click();

    const std::optional<Showing>& GetShowing() const { return m_Showing; }
    bool IsBannerShown() const { return m_BannerShown && !m_BannerUnit.empty(); }
    const std::string& GetBannerUnit() const { return m_BannerUnit; }
    const std::string& GetBannerPlacement() const { return m_BannerPlacement; }
    bool IsBannerLoaded() const { return m_BannerLoaded; }
    // The units of a kind ready to show, in name order.
    std::vector<std::string> Ready(Kind kind) const;
    bool IsInitialised() const { return m_Initialised; }

    // IAdMediationSdk
    void SetListener(IAdMediationListener* listener) override { m_Listener = listener; }
    void SetSdkKey(std::string_view key) override { m_SdkKey = key; }
    void Initialise() override;
    void LoadInterstitial(std::string_view unit) override { Load(Kind::Interstitial, unit); }
    bool IsInterstitialReady(std::string_view unit) const override;
    void ShowInterstitial(std::string_view unit, std::string_view placement) override
    {
        Show(Kind::Interstitial, unit, placement);
    }
    void LoadRewarded(std::string_view unit) override { Load(Kind::Rewarded, unit); }
    bool IsRewardedReady(std::string_view unit) const override;
    void ShowRewarded(std::string_view unit, std::string_view placement) override
    {
        Show(Kind::Rewarded, unit, placement);
    }
    void CreateBanner(std::string_view unit, AdBannerPosition position) override;
    void SetBannerBackgroundColour(std::string_view unit, std::uint32_t rgba) override;
    void SetBannerPlacement(std::string_view unit, std::string_view placement) override;
    void ShowBanner(std::string_view unit) override;
    void HideBanner(std::string_view unit) override;

    std::uint32_t GetBannerBackgroundColour() const { return m_BannerColour; }

private:
    // A unit's state: loading until `loadDue` (network time), then ready or not.
    struct Unit
    {
        bool loading = false;
        double loadDue = 0;
        bool ready = false;
    };
    using Event = std::function<void(IAdMediationListener&)>;

    void Load(Kind kind, std::string_view unit);
    void Show(Kind kind, std::string_view unit, std::string_view placement);
    void Queue(Event event) { m_Queue.push_back(std::move(event)); }
    void Settle();
    void EndShowing(bool rewarded);
    // Uniform in [0, 1) from the network's own stream.
    double Draw();

    std::map<std::string, Unit, std::less<>>& Units(Kind kind)
    {
        return kind == Kind::Interstitial ? m_Interstitials : m_Rewarded;
    }
    const std::map<std::string, Unit, std::less<>>& Units(Kind kind) const
    {
        return kind == Kind::Interstitial ? m_Interstitials : m_Rewarded;
    }

    AdNetworkSettings m_Settings;
    std::uint64_t m_State;
    double m_Now = 0;
    IAdMediationListener* m_Listener = nullptr;
    std::string m_SdkKey;
    bool m_Initialised = false;
    std::map<std::string, Unit, std::less<>> m_Interstitials;
    std::map<std::string, Unit, std::less<>> m_Rewarded;
    std::optional<Showing> m_Showing;
    double m_ShowEnds = 0;
    std::string m_BannerUnit;
    std::string m_BannerPlacement;
    std::uint32_t m_BannerColour = 0;
    bool m_BannerShown = false;
    bool m_BannerCreated = false;
    bool m_BannerLoaded = false;      // some load of it brought an ad
    bool m_BannerEverLoaded = false;  // its first load has had its result
    double m_BannerDue = 0;           // the banner's next load (network time)
    std::deque<Event> m_Queue;
};

// Where the game finds the ad-mediation service. Until a front end installs one it is a
// process-wide DesktopAdNetwork with the default settings (which nothing updates, so it answers
// no events): the program installs its own at start-up and updates it every frame.
IAdMediationSdk& AdNetwork();
// Null restores the default. The network must outlive its use.
void InstallAdNetwork(IAdMediationSdk* network);
// The installed network when it is the desktop stand-in (the default one included), else null:
// the window's overlay and the console read and steer it.
DesktopAdNetwork* DesktopAds();

}  // namespace Services
