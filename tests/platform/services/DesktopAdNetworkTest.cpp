// The desktop ad network stand-in: its settings text, timed loads and shows on the time it is
// given, rewards only for a countdown that ended, the banner's refreshes, events only from
// Update, and the same events for the same seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/AdEventRecorder.h"
#include "platform/services/DesktopAdNetwork.h"

using Services::AdNetworkSettings;
using Services::DesktopAdNetwork;

namespace
{
using Recorder = AdEventRecorder;

// Uses EXPECT, which works in a function that returns a value, whereas ASSERT needs a void one.
// Bad text marks the test as failed and the settings object is still returned.
AdNetworkSettings Settings(const std::string& text)
{
    AdNetworkSettings settings;
    std::string error;
    EXPECT_TRUE(AdNetworkSettings::Parse(text, settings, error)) << text << ": " << error;
    return settings;
}

using Events = std::vector<std::string>;

// The codes as text, ready to be appended to the lines that the recorder writes.
const std::string kNoFill = std::to_string(DesktopAdNetwork::kErrorNoFill);
const std::string kDisplayFailed = std::to_string(DesktopAdNetwork::kErrorDisplayFailed);
const std::string kNotReady = std::to_string(DesktopAdNetwork::kErrorNotReady);
}  // namespace

TEST(AdNetworkSettingsTest, ParsesPairsAndKeepsDefaultsForTheRest)
{
    struct Case
    {
        const char* text;
        // The expected values in the order of the columns below. A row repeats the default
        // wherever its text leaves a setting out.
        double fill, fail, load, rewarded, interstitial, banner;
    };
    const Case cases[] = {
        {"", 1, 0, 0.5, 5, 2, 30},
        {"fill=0.9,fail=0.05,load=0.5s,rewarded=5s,interstitial=2s", 0.9, 0.05, 0.5, 5, 2, 30},
        {"fail=1", 1, 1, 0.5, 5, 2, 30},
        {"load=0,banner=12", 1, 0, 0, 5, 2, 12},
        {"fill=0,fill=0.25", 0.25, 0, 0.5, 5, 2, 30},  // a later pair wins
        {"rewarded=0.1s,interstitial=86400", 1, 0, 0.5, 0.1, 86400, 30},
    };
    for (const Case& c : cases)
    {
        const AdNetworkSettings s = Settings(c.text);
        EXPECT_DOUBLE_EQ(s.fill, c.fill) << c.text;
        EXPECT_DOUBLE_EQ(s.fail, c.fail) << c.text;
        EXPECT_DOUBLE_EQ(s.load, c.load) << c.text;
        EXPECT_DOUBLE_EQ(s.rewarded, c.rewarded) << c.text;
        EXPECT_DOUBLE_EQ(s.interstitial, c.interstitial) << c.text;
        EXPECT_DOUBLE_EQ(s.banner, c.banner) << c.text;
    }
    EXPECT_EQ(AdNetworkSettings{}.ToText(), "fill=1,fail=0,load=0.5s,rewarded=5s,interstitial=2s,banner=30s");
    // Writing the settings out and parsing them again must give the same text, so ToText keeps
    // what Parse needs.
    const AdNetworkSettings odd = Settings("fill=0.3,load=0.25s,banner=7s");
    EXPECT_EQ(Settings(odd.ToText()).ToText(), odd.ToText());
}

TEST(AdNetworkSettingsTest, RefusesBadTextSayingWhichPairAndLeavesTheSettings)
{
    struct Case
    {
        const char* text;
        const char* says;
    };
    // Covers empty pairs at either end, unknown names, values out of range, nan and inf, and stray
    // units. A trailing "s" is accepted once for seconds and not at all for chances.
    const Case cases[] = {
        {"fill", "'fill' is not NAME=VALUE"},
        {"fill=0.5,", "'' is not NAME=VALUE"},
        {",fill=0.5", "'' is not NAME=VALUE"},
        {"=1", "'=1' is not NAME=VALUE"},
        {"speed=2", "unknown setting 'speed'"},
        {"fill=1.5", "fill takes a chance from 0 to 1, not '1.5'"},
        {"fail=-0.1", "fail takes a chance from 0 to 1"},
        {"fill=0.5s", "fill takes a chance from 0 to 1, not '0.5s'"},
        {"fill=nan", "fill takes a chance"},
        {"load=-1s", "load takes seconds from 0"},
        {"rewarded=0", "rewarded takes seconds above 0"},
        {"interstitial=two", "interstitial takes seconds above 0 up to 86400 (like 2s or 0.5), not 'two'"},
        {"banner=inf", "banner takes seconds above 0"},
        {"banner=100000s", "banner takes seconds"},
        {"load=s", "load takes seconds"},
        {"load=1ss", "load takes seconds"},
        {"fill=0.2,load=x", "load takes seconds"},
    };
    for (const Case& c : cases)
    {
        AdNetworkSettings settings;
        // Differs from the default of 1, so both a reset and a partial write would show. In
        // "fill=0.2,load=x" the first pair is good, yet fill must still be 0.7 after the second
        // one fails.
        settings.fill = 0.7;
        std::string error;
        EXPECT_FALSE(AdNetworkSettings::Parse(c.text, settings, error)) << c.text;
        // Looks for a part of the message, so a row may give just its beginning.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
        EXPECT_DOUBLE_EQ(settings.fill, 0.7) << c.text;
    }
}

TEST(DesktopAdNetworkTest, ALoadIsReadyAfterItsDelayAndNotBefore)
{
    DesktopAdNetwork network(Settings("load=0.5s"));
    Recorder recorder;
    network.SetListener(&recorder);
    network.LoadInterstitial("I");
    network.LoadRewarded("R");
    network.Update(0.4);
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_FALSE(network.IsInterstitialReady("I"));
    network.LoadInterstitial("I");  // again while it runs: still one result
    // 0.4 + 0.1 reaches the delay of 0.5 s. Had the repeated request restarted the delay, the
    // interstitial would still be loading here.
    network.Update(0.1);
    EXPECT_EQ(recorder.Take(), (Events{"interstitial loaded I", "rewarded loaded R"}));
    EXPECT_TRUE(network.IsInterstitialReady("I"));
    EXPECT_TRUE(network.IsRewardedReady("R"));
    EXPECT_FALSE(network.IsRewardedReady("I"));  // the kinds are apart
    EXPECT_EQ(network.Ready(DesktopAdNetwork::Kind::Interstitial), (std::vector<std::string>{"I"}));
    // A finished load reports once, and further time brings no second event.
    network.Update(10);
    EXPECT_TRUE(recorder.Take().empty());

    // Shown, a unit is no longer ready; showing it again fails as not ready.
    network.ShowInterstitial("I", "walk_level_middle_F");
    EXPECT_FALSE(network.IsInterstitialReady("I"));
    network.ShowRewarded("R", "walk_level_box_R");  // over the shown one
    // A step of zero lets no time pass but still delivers the events that are waiting.
    network.Update(0);
    EXPECT_EQ(recorder.Take(),
              (Events{"interstitial displayed I", "rewarded display failed R " + kNotReady}));
    // The interstitial's default length is 2 s, so it hides by itself in this step.
    network.Update(2);
    EXPECT_EQ(recorder.Take(), (Events{"interstitial hidden I"}));
    // The unit was used up by the first show and has not been loaded again, so it fails like the
    // unit that was never loaded.
    network.ShowInterstitial("I", "walk_level_middle_F");
    network.ShowRewarded("never-loaded", "walk_level_box_R");
    network.Update(0);
    EXPECT_EQ(recorder.Take(), (Events{"interstitial display failed I " + kNotReady,
                                       "rewarded display failed never-loaded " + kNotReady}));
}

TEST(DesktopAdNetworkTest, WithoutFillEveryLoadFailsWithTheNoFillCode)
{
    DesktopAdNetwork network(Settings("fill=0,load=1s"), 7);
    Recorder recorder;
    network.SetListener(&recorder);
    // Repeating the round shows that the result does not hang on one lucky draw, and that a failed
    // load leaves the unit free to be requested again. Each update of 1 s covers the whole load
    // delay.
    for (int i = 0; i < 20; ++i)
    {
        network.LoadInterstitial("I");
        network.LoadRewarded("R");
        network.Update(1);
        EXPECT_EQ(recorder.Take(),
                  (Events{"interstitial load failed I " + kNoFill, "rewarded load failed R " + kNoFill}));
        EXPECT_FALSE(network.IsInterstitialReady("I"));
        EXPECT_FALSE(network.IsRewardedReady("R"));
    }
}

TEST(DesktopAdNetworkTest, WithCertainFailureAShownAdFailsToDisplayAndIsUsedUp)
{
    // Only the display is made to fail. Fill keeps its default of 1, so both loads succeed and
    // there is something to show.
    DesktopAdNetwork network(Settings("fail=1,load=0"), 3);
    Recorder recorder;
    network.SetListener(&recorder);
    network.LoadInterstitial("I");
    network.LoadRewarded("R");
    network.Update(0);
    recorder.Take();
    network.ShowInterstitial("I", "walk_level_fail_retry_F");
    // The interstitial failed to display and does not occupy the screen, so this show gets the
    // display error and not the not-ready one that a show over a visible ad gets.
    network.ShowRewarded("R", "walk_level_box_R");
    network.Update(0);
    EXPECT_EQ(recorder.Take(), (Events{"interstitial display failed I " + kDisplayFailed,
                                       "rewarded display failed R " + kDisplayFailed}));
    EXPECT_FALSE(network.GetShowing());
    EXPECT_FALSE(network.IsInterstitialReady("I"));
    // Longer than either ad would last: a failed display is followed by no hidden event and no
    // reward.
    network.Update(60);
    EXPECT_TRUE(recorder.Take().empty());
}

TEST(DesktopAdNetworkTest, ARewardedAdEndedByItsCountdownRewardsOnceJustBeforeItHides)
{
    DesktopAdNetwork network(Settings("load=0,rewarded=5s"));
    Recorder recorder;
    network.SetListener(&recorder);
    network.LoadRewarded("R");
    network.Update(0);
    recorder.Take();
    network.ShowRewarded("R", "walk_level_finish_double_R");
    network.Update(0);
    EXPECT_EQ(recorder.Take(), (Events{"rewarded displayed R"}));
    ASSERT_TRUE(network.GetShowing());
    EXPECT_EQ(network.GetShowing()->placement, "walk_level_finish_double_R");
    // Four steps of 1.2 s make 4.8 s of the 5 s, so nothing is due yet. The fifth brings the total
    // to 6 s and ends the ad.
    for (int frame = 0; frame < 4; ++frame)
        network.Update(1.2);  // 4.8 s
    EXPECT_TRUE(recorder.Take().empty());
    // Compared with a tolerance because repeated subtraction of 1.2 is not exact in floating
    // point.
    EXPECT_NEAR(network.GetShowing()->secondsLeft, 0.2, 1e-9);
    network.Update(1.2);
    EXPECT_EQ(recorder.Take(), (Events{"rewarded received R reward 1", "rewarded hidden R"}));
    EXPECT_FALSE(network.GetShowing());
    // Nothing shows any more, so there is nothing to close and no second hidden event.
    EXPECT_FALSE(network.Close());
    network.Update(30);
    EXPECT_TRUE(recorder.Take().empty());
}

TEST(DesktopAdNetworkTest, AnAdClosedEarlyHidesWithoutAReward)
{
    DesktopAdNetwork network(Settings("load=0"));
    Recorder recorder;
    network.SetListener(&recorder);
    network.LoadRewarded("R");
    network.LoadInterstitial("I");
    network.Update(0);
    network.ShowRewarded("R", "walk_level_box_R");
    // Stops 0.1 s short of the 5 s countdown, so the reward is not yet earned. This update also
    // delivers the displayed event, which the next line discards.
    network.Update(4.9);
    recorder.Take();
    EXPECT_TRUE(network.Click());
    EXPECT_TRUE(network.Close());
    network.Update(0);
    EXPECT_EQ(recorder.Take(), (Events{"rewarded clicked R", "rewarded hidden R"}));
    // Goes well past the moment the countdown would have ended, to show that a closed ad does not
    // pay out later.
    network.Update(10);
    EXPECT_TRUE(recorder.Take().empty());

    network.ShowInterstitial("I", "walk_level_middle_F");
    // Leaves the displayed event in the recorder this time, so it appears in the list below ahead
    // of the hidden one.
    network.Update(0.5);
    EXPECT_TRUE(network.Close());
    network.Update(0);
    EXPECT_EQ(recorder.Take(), (Events{"interstitial displayed I", "interstitial hidden I"}));
    EXPECT_FALSE(network.Click());  // nothing shows, no banner
}

TEST(DesktopAdNetworkTest, NoEventComesFromInsideTheCallThatCausedIt)
{
    DesktopAdNetwork network(Settings("load=0"));
    Recorder recorder;
    network.SetListener(&recorder);
    network.Initialise();
    network.LoadInterstitial("I");
    network.CreateBanner("B", Services::AdBannerPosition::BottomCentre);
    network.ShowBanner("B");
    // All four calls have returned with a load time of zero, yet nothing may be heard before the
    // update.
    EXPECT_TRUE(recorder.events.empty());
    network.Update(0);
    EXPECT_EQ(recorder.Take(), (Events{"initialised", "interstitial loaded I", "banner loaded B"}));
    network.ShowInterstitial("I", "walk_level_middle_F");
    EXPECT_TRUE(network.Click());
    EXPECT_TRUE(network.Close());
    // A click goes to the full-screen ad while one shows and otherwise to a visible banner. The
    // close above took effect at once, although its event is still waiting.
    EXPECT_TRUE(network.Click());  // now the banner
    EXPECT_TRUE(recorder.events.empty());
    network.Update(0);
    EXPECT_EQ(recorder.Take(), (Events{"interstitial displayed I", "interstitial clicked I",
                                       "interstitial hidden I", "banner clicked B"}));

    // A listener that asks again while it hears an event hears the answer on a later update.
    struct Reloader final : Recorder
    {
        DesktopAdNetwork* network = nullptr;
        void OnInterstitialLoadFailed(const std::string& u, int e) override
        {
            Recorder::OnInterstitialLoadFailed(u, e);
            // Requests a new load from inside the callback. With no fill and no delay that load
            // fails again, so an update which also delivered its result would never finish. Each
            // update must therefore give exactly one failure.
            network->LoadInterstitial(u);
        }
    } reloader;
    DesktopAdNetwork empty(Settings("fill=0,load=0"));
    reloader.network = &empty;
    empty.SetListener(&reloader);
    empty.LoadInterstitial("I");
    empty.Update(0);
    EXPECT_EQ(reloader.Take(), (Events{"interstitial load failed I " + kNoFill}));
    empty.Update(0);
    EXPECT_EQ(reloader.Take(), (Events{"interstitial load failed I " + kNoFill}));
    // The last callback left one more load request behind, so the next update has a result to
    // deliver but no listener.
    empty.SetListener(nullptr);
    empty.Update(0);  // heard by nobody, and nothing breaks
    EXPECT_TRUE(reloader.Take().empty());
}

TEST(DesktopAdNetworkTest, TheBannerLoadsAfterCreationAndRefreshesOnlyWhileShown)
{
    DesktopAdNetwork network(Settings("load=0.5s,banner=10s"));
    Recorder recorder;
    network.SetListener(&recorder);
    network.CreateBanner("B", Services::AdBannerPosition::BottomCentre);
    network.SetBannerBackgroundColour("B", 0);
    network.SetBannerPlacement("B", "walk_level_banner_M");
    network.Update(0.5);
    EXPECT_EQ(recorder.Take(), (Events{"banner loaded B"}));
    EXPECT_FALSE(network.IsBannerShown());
    EXPECT_FALSE(network.Click());
    // Three times the refresh interval of 10 s, but the banner has only been created and loaded,
    // not shown.
    network.Update(30);  // hidden: no refresh
    EXPECT_TRUE(recorder.Take().empty());
    network.ShowBanner("B");
    EXPECT_TRUE(network.IsBannerShown());
    EXPECT_EQ(network.GetBannerPlacement(), "walk_level_banner_M");
    network.Update(0);  // the refresh held while hidden
    EXPECT_EQ(recorder.Take(), (Events{"banner loaded B"}));
    network.Update(9.9);
    EXPECT_TRUE(recorder.Take().empty());
    // 9.9 + 0.1 completes ten seconds since the last refresh.
    network.Update(0.1);
    EXPECT_EQ(recorder.Take(), (Events{"banner loaded B"}));
    // One step of 20 s holds two intervals of 10 s, and both refreshes are reported.
    network.Update(20);
    EXPECT_EQ(recorder.Take(), (Events{"banner loaded B", "banner loaded B"}));
    network.HideBanner("B");
    network.Update(25);
    EXPECT_TRUE(recorder.Take().empty());
}

// A player who reloads whatever was used or failed and shows whatever is ready: a long run of
// every kind of draw.
std::vector<std::string> Session(std::uint64_t seed)
{
    // The chances lie strictly between 0 and 1, so the seed decides the outcomes. The times are
    // short against the 400 frames of 0.1 s, 40 s in all, which leaves room for many loads and
    // shows.
    DesktopAdNetwork network(Settings("fill=0.5,fail=0.3,load=0.5s,rewarded=1s,interstitial=1s,banner=2s"),
                             seed);
    Recorder recorder;
    network.SetListener(&recorder);
    network.CreateBanner("B", Services::AdBannerPosition::BottomCentre);
    network.ShowBanner("B");
    std::vector<std::string> all;
    for (int frame = 0; frame < 400; ++frame)
    {
        network.LoadInterstitial("I");
        network.LoadRewarded("R");
        // Shows only when the screen is free and the unit is ready. A display failure in the
        // result then comes from the fail chance and not from a show made too early.
        if (!network.GetShowing())
        {
            if (network.IsInterstitialReady("I"))
                network.ShowInterstitial("I", "walk_level_middle_F");
            else if (network.IsRewardedReady("R"))
                network.ShowRewarded("R", "walk_level_box_R");
        }
        network.Update(0.1);
        // The frame number in front makes the moment of each event part of the comparison, not
        // just the order.
        for (std::string& e : recorder.Take())
            all.push_back(std::to_string(frame) + " " + e);
    }
    return all;
}

TEST(DesktopAdNetworkTest, TheSameSeedGivesTheSameEventsAndAnotherSeedOthers)
{
    const std::vector<std::string> first = Session(4);
    EXPECT_EQ(first, Session(4));
    // The seeds are fixed, so this gives the same answer on each run and is not a matter of
    // chance.
    EXPECT_NE(first, Session(5));
    // Every outcome of a draw came up, so the comparison covers them all.
    for (const char* kind : {"interstitial loaded", "interstitial load failed", "interstitial display failed",
                             "rewarded received", "banner loaded", "banner load failed"})
        EXPECT_TRUE(std::any_of(first.begin(), first.end(),
                                [&](const std::string& e) { return e.find(kind) != std::string::npos; }))
            << kind;
}

TEST(DesktopAdNetworkTest, TheInstalledNetworkIsTheOneTheGameFinds)
{
    // With no network installed by the test, this is the built-in one, and AdNetwork refers to the
    // same object.
    DesktopAdNetwork* fallback = Services::DesktopAds();
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(&Services::AdNetwork(), fallback);
    DesktopAdNetwork mine(Settings("fill=0.5"));
    // Installs by plain pointer, and the network is a local of this test. It has to be taken out
    // again before the test ends, or the pointer would outlive it.
    Services::InstallAdNetwork(&mine);
    EXPECT_EQ(&Services::AdNetwork(), &mine);
    EXPECT_EQ(Services::DesktopAds(), &mine);
    // Installing null brings the built-in network back, the same object as at the start.
    Services::InstallAdNetwork(nullptr);
    EXPECT_EQ(Services::DesktopAds(), fallback);
}
