// A test double of the ad-mediation service. Like the real one it answers later: every call only
// queues its events, and Pump() delivers them (what the listener causes meanwhile waits for the
// next Pump). Loads bring an ad unless `fill` is off or a failure is scripted for the unit; a
// shown ad is displayed, then (with `finishShows`) rewarded and hidden; `failDisplay` makes shows
// fail instead. Close() ends a held ad early (no reward).
//
// WatchedAds installs one for the ad manager, ready to play every ad to its end: a screen test
// that clicks an ad button calls Settle() and sees the reward.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/services/DesktopAdNetwork.h"
#include "platform/services/IAdMediationSdk.h"

namespace TestSupport
{

class TestAdNetwork;

// Delivers a network's events once a frame, as the app's network view does for the real one.
class TestAdNetworkPump final : public Engine::Component
{
    MIROVA_COMPONENT(TestAdNetworkPump)

public:
    TestAdNetwork* network = nullptr;

protected:
    void Update() override;
};

class TestAdNetwork final : public Services::IAdMediationSdk
{
public:
    // On: the current world gets a pump that delivers the events every frame (screen tests
    // that run frames need no Pump calls of their own).
    bool pumpEachFrame = false;
    ~TestAdNetwork() override
    {
        if (TestAdNetworkPump* pump = m_Pump.Get())
            pump->network = nullptr;
    }

    static constexpr int kNoFill = 204;
    static constexpr int kDisplayFailed = -4001;
    static constexpr int kNotReady = -4002;

    bool fill = true;
    bool failDisplay = false;
    bool finishShows = true;
    Services::AdSdkReward reward{"reward", 1};
    // Load failures still to come, per unit (each load uses one).
    std::map<std::string, int, std::less<>> failNextLoads;

    // What the manager asked for, in order ("load:<unit>", "show:<unit>:<placement>", ...).
    std::vector<std::string> calls;
    std::string sdkKey;

    void SetListener(Services::IAdMediationListener* listener) override { m_Listener = listener; }
    void SetSdkKey(std::string_view key) override { sdkKey = std::string(key); }
    void Initialise() override
    {
        calls.push_back("init");
        Queue([](Services::IAdMediationListener& l) { l.OnSdkInitialised(); });
    }

    void LoadInterstitial(std::string_view unit) override { Load(unit, false); }
    bool IsInterstitialReady(std::string_view unit) const override
    {
        return m_Ready.contains(Key(unit, false));
    }
    void ShowInterstitial(std::string_view unit, std::string_view placement) override
    {
        Show(unit, placement, false);
    }
    void LoadRewarded(std::string_view unit) override { Load(unit, true); }
    bool IsRewardedReady(std::string_view unit) const override { return m_Ready.contains(Key(unit, true)); }
    void ShowRewarded(std::string_view unit, std::string_view placement) override
    {
        Show(unit, placement, true);
    }

    void CreateBanner(std::string_view unit, Services::AdBannerPosition) override
    {
        calls.push_back("banner:create:" + std::string(unit));
        const std::string u(unit);
        Queue([u](Services::IAdMediationListener& l) { l.OnBannerLoaded(u); });
    }
    void SetBannerBackgroundColour(std::string_view, std::uint32_t) override {}
    void SetBannerPlacement(std::string_view, std::string_view placement) override
    {
        calls.push_back("banner:placement:" + std::string(placement));
    }
    void ShowBanner(std::string_view) override { calls.push_back("banner:show"); }
    void HideBanner(std::string_view) override { calls.push_back("banner:hide"); }

    // Delivers what is queued; answers how many events went out.
    int Pump()
    {
        std::deque<std::function<void(Services::IAdMediationListener&)>> due;
        due.swap(m_Queue);
        for (auto& event : due)
            if (m_Listener)
                event(*m_Listener);
        return static_cast<int>(due.size());
    }
    // Pumps until nothing more is queued (at most 20 rounds).
    void Settle()
    {
        for (int i = 0; i < 20 && Pump() > 0; ++i)
        {
        }
    }
    // Ends the held ad early: hidden, no reward. False when none is held.
    bool Close()
    {
        if (m_Held.empty())
            return false;
        const std::string unit = m_Held;
        const bool rewarded = m_HeldRewarded;
        m_Held.clear();
        Queue([unit, rewarded](Services::IAdMediationListener& l)
              { rewarded ? l.OnRewardedHidden(unit) : l.OnInterstitialHidden(unit); });
        return true;
    }
    // A tap on the held ad.
    void Click()
    {
        const std::string unit = m_Held;
        const bool rewarded = m_HeldRewarded;
        Queue([unit, rewarded](Services::IAdMediationListener& l)
              { rewarded ? l.OnRewardedClicked(unit) : l.OnInterstitialClicked(unit); });
    }
    // The placements the manager asked to show, oldest first: of rewarded ads or of interstitials.
    std::vector<std::string> Shown(bool rewarded) const
    {
        std::vector<std::string> placements;
        for (const std::string& call : calls)
        {
            if (!call.starts_with("show:"))
                continue;
            const std::string rest = call.substr(5);
            const auto colon = rest.find(':');
            if ((std::string_view(rest).substr(0, colon) == Mirova::AdsTuKey::TU_REWARD_1) == rewarded)
                placements.push_back(rest.substr(colon + 1));
        }
        return placements;
    }
    int Shows(bool rewarded) const { return static_cast<int>(Shown(rewarded).size()); }
    std::string LastShown(bool rewarded) const
    {
        const std::vector<std::string> placements = Shown(rewarded);
        return placements.empty() ? std::string() : placements.back();
    }
    // The banner: shown now (its latest show/hide call), and the placements set on it.
    bool BannerShown() const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (*it == "banner:show" || *it == "banner:hide")
                return *it == "banner:show";
        return false;
    }
    std::vector<std::string> BannerPlacements() const
    {
        std::vector<std::string> placements;
        for (const std::string& call : calls)
            if (call.starts_with("banner:placement:"))
                placements.push_back(call.substr(17));
        return placements;
    }

    int BannerShows() const
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), "banner:show"));
    }
    std::string LastBannerPlacement() const
    {
        const std::vector<std::string> placements = BannerPlacements();
        return placements.empty() ? std::string() : placements.back();
    }

    // Makes the unit ready at once (as if its load had answered long ago).
    void MakeReady(std::string_view unit, bool rewarded) { m_Ready.insert(Key(unit, rewarded)); }

private:
    static std::string Key(std::string_view unit, bool rewarded)
    {
        return (rewarded ? "r:" : "i:") + std::string(unit);
    }
    void Queue(std::function<void(Services::IAdMediationListener&)> event)
    {
        m_Queue.push_back(std::move(event));
        if (pumpEachFrame && !m_Pump)
            if (Engine::World* world = Engine::World::Current())
            {
                Engine::SceneObject* holder = world->CreateObject("TestAdNetworkPump");
                holder->SetPersistent(true);
                m_Pump.Reset(holder->AddComponent<TestAdNetworkPump>());
                m_Pump.Get()->network = this;
            }
    }

    void Load(std::string_view unit, bool rewarded)
    {
        calls.push_back("load:" + std::string(unit));
        const std::string u(unit);
        bool fails = !fill;
        if (auto it = failNextLoads.find(unit); it != failNextLoads.end() && it->second > 0)
        {
            --it->second;
            fails = true;
        }
        if (fails)
        {
            Queue(
                [u, rewarded](Services::IAdMediationListener& l)
                { rewarded ? l.OnRewardedLoadFailed(u, kNoFill) : l.OnInterstitialLoadFailed(u, kNoFill); });
            return;
        }
        Queue(
            [this, u, rewarded](Services::IAdMediationListener& l)
            {
                m_Ready.insert(Key(u, rewarded));
                rewarded ? l.OnRewardedLoaded(u) : l.OnInterstitialLoaded(u);
            });
    }

    void Show(std::string_view unit, std::string_view placement, bool rewarded)
    {
        calls.push_back("show:" + std::string(unit) + ":" + std::string(placement));
        const std::string u(unit);
        if (!m_Ready.erase(Key(unit, rewarded)) || failDisplay)
        {
            const int code = failDisplay ? kDisplayFailed : kNotReady;
            Queue(
                [u, rewarded, code](Services::IAdMediationListener& l)
                { rewarded ? l.OnRewardedDisplayFailed(u, code) : l.OnInterstitialDisplayFailed(u, code); });
            return;
        }
        Queue([u, rewarded](Services::IAdMediationListener& l)
              { rewarded ? l.OnRewardedDisplayed(u) : l.OnInterstitialDisplayed(u); });
        if (!finishShows)
        {
            m_Held = u;
            m_HeldRewarded = rewarded;
            return;
        }
        const Services::AdSdkReward granted = reward;
        Queue(
            [u, rewarded, granted](Services::IAdMediationListener& l)
            {
                if (rewarded)
                {
                    l.OnRewardedReceived(u, granted);
                    l.OnRewardedHidden(u);
                }
                else
                    l.OnInterstitialHidden(u);
            });
    }

    Engine::Ref<TestAdNetworkPump> m_Pump;
    Services::IAdMediationListener* m_Listener = nullptr;
    std::deque<std::function<void(Services::IAdMediationListener&)>> m_Queue;
    std::set<std::string> m_Ready;
    std::string m_Held;
    bool m_HeldRewarded = false;
};

inline void TestAdNetworkPump::Update()
{
    if (network)
        network->Pump();
}

// Installs a TestAdNetwork for the ad manager (made anew on the next request) and puts the
// default service back when it goes.
class WatchedAds
{
public:
    explicit WatchedAds(bool pumpEachFrame = false)
    {
        network.pumpEachFrame = pumpEachFrame;
        Install();
    }
    ~WatchedAds()
    {
        Drop();
        Mirova::CPAdManager::SetSdk(&Services::AdNetwork());
    }
    WatchedAds(const WatchedAds&) = delete;
    WatchedAds& operator=(const WatchedAds&) = delete;

    // For the next manager made (a test that starts a new world calls it again).
    void Install()
    {
        Drop();
        Mirova::CPAdManager::SetSdk(&network);
    }
    // Starts the manager and lets every unit load.
    void Start()
    {
        Mirova::CPAdManager::Init();
        network.Settle();
    }
    // Plays out what the requests so far started (a rewarded ad to its end) and the reloads.
    void Settle() { network.Settle(); }

    TestAdNetwork network;

private:
    // The old manager goes at the end of the frame: it lets go of its network first.
    static void Drop()
    {
        if (Mirova::CPAdManager::HasInstance())
            Mirova::CPAdManager::SetSdk(nullptr);
        Mirova::CPAdManager::DestoryInstance();
    }
};

}  // namespace TestSupport
