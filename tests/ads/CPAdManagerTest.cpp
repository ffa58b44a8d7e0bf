// The ad manager over the test network: the level and interval rules of interstitials with the
// saved show times, the rewarded fallbacks (bridging interstitial, own video, toast), the
// retries of failed loads, and the reports of each booking in order.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ABTestManager.h"
#include "ads/AdsTuKey.h"
#include "ads/CPAdManager.h"
#include "ads/RemoteConfigManager.h"
#include "analytics/TLog.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "state/AdProxy.h"
#include "state/ItemProxy.h"
#include "state/StateFixture.h"
#include "state/UserProxy.h"
#include "support/AbGroups.h"
#include "support/TestAdNetwork.h"

using Mirova::CPAdManager;
using Kind = Mirova::CPAdManager::InterstitialValType;
namespace AdsTuKey = Mirova::AdsTuKey;

namespace
{
using Clock = std::chrono::system_clock;
// A whole second, so a stored local time reads back exactly.
const Clock::time_point kStart = Clock::from_time_t(1800000000);

// Drives CPAdManager through a simulated ad network and a clock that moves when a test changes it.
// The fixture registers the proxies, loads the interval defaults and starts listening to the log;
// a test then calls Start, requests an ad, and lets Pump or Settle deliver the network's events.
// Results are read from the callbacks, the network's call list, the saved preferences, the log and
// the recorded events. Show times are saved as local time text, which the helper here reproduces
// so that both sides compare as strings.
std::string LocalText(Clock::time_point when)
{
    const std::time_t t = Clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    std::ostringstream out;
    out << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
    return out.str();
}

// Each kind has its own entry, named by its enum value: value 0 is kept under
// "LAST_INTERSTITIAL_SHOW_TIME/0".
std::string TimeKey(Kind kind)
{
    return "LAST_INTERSTITIAL_SHOW_TIME/" + std::to_string(static_cast<int>(kind));
}

class CPAdManagerTest : public TestSupport::StateFixture
{
protected:
    // The order matters: the proxies must be registered before the level is set, and the
    // configuration needs one tick before its intervals can be used. Log listening starts last, so
    // setup lines are not counted by the tests.
    void SetUp() override
    {
        StateFixture::SetUp();
        Install();
        Mirova::ProxyManager::Instance().RegisterProxy(std::make_shared<Mirova::ItemProxy>());
        Mirova::ProxyManager::Instance().RegisterProxy(std::make_shared<Mirova::UserProxy>());
        Mirova::ProxyManager::Instance().RegisterProxy(std::make_shared<Mirova::AdProxy>());
        // The lowest level at which the rules test below sees an ordinary interstitial shown;
        // tests of other rules are thus not stopped by the level.
        Mirova::ProxyManager::UserProxy()->SetLevel(3);
        ab.emplace();
        Mirova::RemoteConfigManager::Init();
        world->Tick(0.02);  // the interval defaults
        now = kStart;
        // Reads the member at every call, so a test moves time by adding to now.
        CPAdManager::SetClock([this] { return now; });
        m_Log = Engine::Log::Subscribe([this](const Engine::LogLine& line) { log.emplace_back(line.text); });
        // The recorded events are shared by the process and would otherwise include those of
        // setup.
        Mirova::TLog::ClearRecentEvents();
    }
    // The log listener and the clock both hold this fixture's address, so they are removed while
    // it still exists. The base fixture goes last, after the objects built on top of it.
    void TearDown() override
    {
        Engine::Log::Unsubscribe(m_Log);
        CPAdManager::SetClock({});
        Mirova::RemoteConfigManager::DestoryInstance();
        ads.reset();
        ab.reset();
        Mirova::TLog::ClearRecentEvents();
        StateFixture::TearDown();
    }

    // The manager over a network whose units have all loaded.
    CPAdManager& Start()
    {
        ads->Start();
        return *CPAdManager::Instance();
    }
    // Fetched anew at each use, because ads.emplace replaces the network and would leave a kept
    // reference dangling.
    TestSupport::TestAdNetwork& Net() { return ads->network; }
    void SetAdOptimize()
    {
        ab->Set("div_ad_optimize", 1);
        // Starts a new run after the answer is set, so the test counts as not yet triggered.
        Mirova::ABTestManager::InitAB();
    }

    // Held in an optional by the tests: empty means the callback has not run, which differs from a
    // callback that ran with a false flag.
    struct Closed
    {
        std::string unit;
        bool flag = false;
    };
    // An interstitial request whose close callback lands in `closed`; answers the request's answer.
    bool Interstitial(Kind kind, std::optional<Closed>& closed, bool fromReward = false)
    {
        // The callback writes through a reference, so the caller's closed must outlive the
        // dismissal, which may come as late as a Pump or Settle.
        return CPAdManager::showInterstitialAD(
            AdsTuKey::walk_level_finish_get_F,
            [&closed](const std::string& unit, bool flag) {
                closed = {unit, flag};
            },
            kind, fromReward);
    }

    // Counts lines equal to the whole text; a line that merely contains it does not count.
    int Lines(const std::string& text) const
    {
        int n = 0;
        for (const std::string& line : log)
            n += line == text;
        return n;
    }
    // The events of one name sent so far, as "key=value;..." lines.
    std::vector<std::string> Events(const std::string& name) const
    {
        std::vector<std::string> out;
        for (const Mirova::TLogEvent& event : Mirova::TLog::RecentEvents())
            if (event.name == name)
            {
                std::string line;
                // Parameters keep the order in which they were sent, so the expected strings check
                // that order too.
                for (const auto& [key, value] : event.params)
                    line += key + "=" + value + ";";
                out.push_back(line);
            }
        return out;
    }

    // Empty until SetUp, so that it is created after the base fixture is ready and can be
    // destroyed before it.
    std::optional<TestSupport::AbGroups> ab;
    // Exists from construction, so a test can set failures on the network before Start. Tests with
    // several cases replace it to begin each with a new network.
    std::optional<TestSupport::WatchedAds> ads{std::in_place};
    Clock::time_point now;
    // Grows through the whole test and is not cleared between the cases of a loop.
    std::vector<std::string> log;

private:
    int m_Log = 0;
};

TEST_F(CPAdManagerTest, InterstitialsFollowTheLevelAndIntervalRules)
{
    struct Case
    {
        const char* name;
        int level;
        Kind kind;
        std::optional<std::string> stored;  // the kind's saved time, when any
        bool fromReward;
        // Whether the network is asked to show an ad; the request's own answer is true in both
        // cases.
        bool shown;
    };
    // The two times sit on either side of the 30 s limit: at exactly 30 s the request is refused,
    // at 31 s it passes, so the elapsed time has to exceed the interval.
    const std::string ago30 = LocalText(kStart - std::chrono::seconds(30));
    const std::string ago31 = LocalText(kStart - std::chrono::seconds(31));
    // Levels 1 and 2 skip the ad unless it stands in for a rewarded one. From level 3 the kind's
    // own interval decides, counted from its saved time; a missing or unreadable time lets the
    // request through.
    const Case cases[] = {
        {"level 1 skips", 1, Kind::ValTypeFinshLevel1, std::nullopt, false, false},
        {"level 2 skips", 2, Kind::ValTypeFinshLevel1, std::nullopt, false, false},
        {"level 2 from the rewarded fallback shows", 2, Kind::ValTypeUnlimit, std::nullopt, true, true},
        {"the first of a kind passes", 3, Kind::ValTypeFinshLevel1, std::nullopt, false, true},
        {"exactly 30.0 s is refused", 3, Kind::ValTypeFinshLevel1, ago30, false, false},
        {"31 s passes", 3, Kind::ValTypeFinshLevel1, ago31, false, true},
        {"45 s kind refuses 31 s", 3, Kind::ValTypeFinshLevel2, ago31, false, false},
        {"dressing room is a fixed 30 s", 3, Kind::ValTypeDressuproom, ago30, false, false},
        {"dressing room passes at 31 s", 3, Kind::ValTypeDressuproom, ago31, false, true},
        {"kind 0 is never paced", 3, Kind::ValTypeUnlimit, LocalText(kStart), false, true},
        {"an unparsable time is the earliest", 3, Kind::ValTypeFailRetry, std::string("not a time"), false,
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ads.emplace();
        Start();
        Mirova::ProxyManager::UserProxy()->SetLevel(c.level);
        // An ad shown by an earlier case saved a time for its kind, which would pace this one.
        prefs->DeleteKey(TimeKey(c.kind));
        if (c.stored)
            prefs->SetString(TimeKey(c.kind), *c.stored);
        // Drops the loads made at start, so the last recorded call belongs to the request below.
        Net().calls.clear();

        std::optional<Closed> closed;
        const bool answer = Interstitial(c.kind, closed, c.fromReward);
        EXPECT_TRUE(answer);
        const bool showCalled = !Net().calls.empty() && Net().calls.back().starts_with("show:");
        EXPECT_EQ(showCalled, c.shown);
        if (!c.shown)
        {
            // The caller gets the same true flag as after a shown ad, so its flow goes on whether
            // or not an ad appeared.
            ASSERT_TRUE(closed) << "a skipped request answers at once";
            EXPECT_EQ(closed->unit, AdsTuKey::TU_INTERSTITIAL);
            EXPECT_TRUE(closed->flag);
            continue;
        }
        EXPECT_FALSE(closed) << "a shown ad answers when it is dismissed";
        Net().Pump();  // displayed, hidden
        ASSERT_TRUE(closed);
        EXPECT_EQ(closed->unit, AdsTuKey::TU_INTERSTITIAL);
        EXPECT_TRUE(closed->flag);
    }
}

TEST_F(CPAdManagerTest, ADismissedInterstitialSavesItsKindsTimeAndCountsTheAd)
{
    // Level 3 and a kind without pacing: both requests in this test reach the network.
    Start();
    std::optional<Closed> closed;
    Interstitial(Kind::ValTypeUnlimit, closed);
    Net().Pump();
    EXPECT_EQ(prefs->GetString(TimeKey(Kind::ValTypeUnlimit)), LocalText(kStart))
        << "kind 0 is never refused, yet stores its time";
    // Counted at the dismissal, together with the saved time.
    EXPECT_EQ(Settings().GetInt("SHOWN_AD_COUNT_KEY"), 1);
    EXPECT_EQ(Lines("saveInterShowTime, now=" + LocalText(kStart)), 1);

    Net().Settle();  // the reload
    // Five seconds is far below the intervals of the paced kinds, yet this kind shows again.
    now += std::chrono::seconds(5);
    Interstitial(Kind::ValTypeUnlimit, closed);
    Net().Pump();
    EXPECT_EQ(Settings().GetInt("SHOWN_AD_COUNT_KEY"), 2);
    ASSERT_FALSE(Mirova::TLog::RecentEvents().empty());
    std::vector<std::string> counts;
    // The running count is part of the event's name, so the two ads give two different names;
    // other events are passed over.
    for (const Mirova::TLogEvent& event : Mirova::TLog::RecentEvents())
        if (event.name.starts_with("ad_shown_"))
            counts.push_back(event.name);
    EXPECT_EQ(counts, (std::vector<std::string>{"ad_shown_1", "ad_shown_2"}));
}

TEST_F(CPAdManagerTest, AKindWithoutAnIntervalKeyIsLockedAfterItsFirstAd)
{
    // Removed before the first request, so the kind has no interval from the start.
    Mirova::RemoteConfigManager::Instance()->IntervalJD.erase("val_retry");
    Start();
    std::optional<Closed> closed;
    // Passes although the interval is missing, because no time is saved for the kind yet. Its
    // dismissal saves one, and from then on the missing interval refuses.
    Interstitial(Kind::ValTypeFailRetry, closed);
    Net().Settle();
    ASSERT_TRUE(closed && closed->flag);
    EXPECT_FALSE(prefs->GetString(TimeKey(Kind::ValTypeFailRetry)).empty());

    // Longer than any interval used here, so the refusal below cannot come from too little elapsed
    // time.
    now += std::chrono::hours(24 * 365);
    Net().calls.clear();
    closed.reset();
    // Refused by pacing, which still answers true and closes with a true flag.
    EXPECT_TRUE(Interstitial(Kind::ValTypeFailRetry, closed));
    EXPECT_TRUE(Net().calls.empty()) << "a year later it is still refused";
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->flag);
}

TEST_F(CPAdManagerTest, ARewardedDismissalRestartsTheLatestKindsInterval)
{
    CPAdManager& manager = Start();
    // Before any interstitial request the latest kind is the default one.
    CPAdManager::ShowRewardedAD(AdsTuKey::walk_level_box_R);
    Net().Settle();
    EXPECT_EQ(prefs->GetString(TimeKey(Kind::ValTypeDefault)), LocalText(kStart));

    std::optional<Closed> closed;
    // Makes this the latest kind; the rewarded ad below writes its time under that kind's key.
    Interstitial(Kind::ValTypeFailRetry, closed);
    Net().Settle();
    now += std::chrono::seconds(31);
    CPAdManager::ShowRewardedAD(AdsTuKey::walk_level_box_R);
    Net().Settle();
    // The rewarded ad did not change the latest kind, it only renewed that kind's time.
    EXPECT_EQ(manager.currencyValType, Kind::ValTypeFailRetry);
    EXPECT_EQ(prefs->GetString(TimeKey(Kind::ValTypeFailRetry)), LocalText(now));

    now += std::chrono::seconds(10);  // 41 s after the interstitial, 10 s after the rewarded ad
    Net().calls.clear();
    // Counted from the interstitial alone, 41 s would pass the 30 s interval; the refusal shows
    // that the later time was used.
    Interstitial(Kind::ValTypeFailRetry, closed);
    EXPECT_TRUE(Net().calls.empty()) << "the rewarded ad restarted the 30 s interval";
}

TEST_F(CPAdManagerTest, ALoadOfAReadyUnitSendsNoReportAndKeepsItsSearchId)
{
    CPAdManager& manager = Start();
    ASSERT_TRUE(Net().IsRewardedReady(AdsTuKey::TU_REWARD_1));
    // Makes sure there is an id to keep; two empty ids would compare equal below.
    ASSERT_EQ(manager.searchId_reward_1.size(), 36u);
    const std::string searchId = manager.searchId_reward_1;
    // Start itself reports its loads, so both records are emptied before the repeated ones.
    ab->bridge.ClearCalls();
    Mirova::TLog::ClearRecentEvents();

    // Called directly on units that already hold an ad: neither a report nor a new search id may
    // result.
    manager.loadRewardedAD(AdsTuKey::TU_REWARD_1);
    manager.loadInterstitialAD(AdsTuKey::TU_INTERSTITIAL);
    EXPECT_TRUE(ab->bridge.GetCalls().empty());
    EXPECT_TRUE(Mirova::TLog::RecentEvents().empty());
    EXPECT_EQ(manager.searchId_reward_1, searchId);
}

TEST_F(CPAdManagerTest, TenFailedLoadsStopTheRetriesAndASuccessResetsTheCount)
{
    // The load made by Start uses up the first of the ten failures, which leaves nine for the
    // retries.
    Net().failNextLoads[std::string(AdsTuKey::TU_REWARD_1)] = 10;
    CPAdManager& manager = Start();
    EXPECT_EQ(manager.rewardedRetryAttempt, 1);
    // The delay doubles with each failure: 2 s after the first, 4 s after the second, 512 s after
    // the ninth.
    EXPECT_EQ(manager.loadRewardAdDelaySeconds, 2);
    std::vector<int> attempts;
    // 2 + 4 + ... + 512 s of retries, then half an hour more (frames of at most 1/3 s).
    const double end = world->GetTime().time + 1022 + 1800;
    while (world->GetTime().time < end)
    {
        world->Tick(1.0);
        Net().Settle();
        // Notes a count only when it changes, so the many frames within one delay add one entry.
        if (attempts.empty() || attempts.back() != manager.rewardedRetryAttempt)
            attempts.push_back(manager.rewardedRetryAttempt);
    }
    // The count stops at 10 although half an hour more has passed, so no retry followed the tenth
    // failure.
    EXPECT_EQ(attempts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // One line per retry: the tenth failure starts none, which makes nine retries for ten
    // failures.
    EXPECT_EQ(Lines("重试激励广告"), 9);
    EXPECT_EQ(Lines("Rewarded ad failed to load with error code: 204"), 10);
    EXPECT_EQ(manager.loadRewardAdDelaySeconds, 0);

    // A request loads it again; that load succeeds.
    CPAdManager::ShowRewardedAD(AdsTuKey::walk_level_box_R);
    Net().Settle();
    // One success clears the count, so a later failure begins again with the shortest delay.
    EXPECT_EQ(manager.rewardedRetryAttempt, 0);
    EXPECT_EQ(Lines("Rewarded ad loaded"), 1);
}

TEST_F(CPAdManagerTest, AMissingRewardedAdIsReplacedByAnInterstitialGrantingAnEmptyReward)
{
    // The replacement by an interstitial belongs to this A/B group; without it the next test goes
    // straight to the failure.
    SetAdOptimize();
    // More failures than this short test can use, so the rewarded unit stays without an ad.
    Net().failNextLoads[std::string(AdsTuKey::TU_REWARD_1)] = 100;
    Start();
    Mirova::TLog::ClearRecentEvents();  // the banner's impression at start
    std::vector<std::string> calls;
    std::optional<Mirova::AdReward> reward;
    std::string rewardUnit;
    CPAdManager::ShowRewardedAD(
        AdsTuKey::walk_level_box_R, [&](const std::string&) { calls.push_back("shown"); },
        [&](const std::string&) { calls.push_back("click"); },
        [&](const std::string&) { calls.push_back("close"); },
        [&](const std::string& unit, const Mirova::AdReward& r)
        {
            rewardUnit = unit;
            reward = r;
        },
        [&](const std::string&, int) { calls.push_back("fail"); });
    // The show call is made within the request itself, and carries the rewarded request's tag on
    // the interstitial unit.
    EXPECT_EQ(Net().calls.back(), "show:" + std::string(AdsTuKey::TU_INTERSTITIAL) + ":walk_level_box_R");
    EXPECT_FALSE(reward) << "the reward waits for the dismissal";
    Net().Pump();
    ASSERT_TRUE(reward);
    EXPECT_EQ(rewardUnit, AdsTuKey::TU_INTERSTITIAL);
    // An empty reward, not a missing one: the caller's reward callback runs and must cope with
    // amount 0 and no label.
    EXPECT_EQ(reward->Amount, 0);
    EXPECT_EQ(reward->Label, "");
    EXPECT_TRUE(calls.empty());
    // The stand-in's impression is booked under the rewarded unit, with the shown unit's number.
    const std::string tu = std::to_string(AdsTuKey::TU_INTERSTITIAL_TU);
    EXPECT_EQ(Events("mrv_ad_shown"),
              (std::vector<std::string>{"ad_space=" + std::string(AdsTuKey::TU_REWARD_1) +
                                        ";ad_tag=walk_level_box_R;tu=" + tu + ";level=3;user_level=A;"}));
}

TEST_F(CPAdManagerTest, ANoFillRewardedRequestWalksTheFallbacksToTheToastAndFails)
{
    struct Case
    {
        const char* name;
        bool adOptimize;
        bool service;
        // The fail callbacks expected, in order; the length shows how often the callback runs for
        // one request.
        std::vector<std::string> fails;
    };
    // The final failure names the rewarded unit with code -1, whichever fallbacks were tried
    // before it.
    const std::string reward1 = "fail:" + std::string(AdsTuKey::TU_REWARD_1) + ":-1";
    const Case cases[] = {
        {"no optimisation: straight to the toast", false, true, {reward1}},
        // The own video is not cached: it fails first (its id with 1), then the request.
        {"optimisation, no cached video: fail runs twice", true, true, {"video:1", reward1}},
        {"no service at all", false, false, {reward1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ads.emplace();
        // Set before Start, so that neither the rewarded unit nor the interstitials get an ad at
        // the first load.
        Net().fill = false;
        if (c.adOptimize)
            SetAdOptimize();
        Start();
        // Taken away after Start, so the manager is running but has no network to ask.
        if (!c.service)
            CPAdManager::SetSdk(nullptr);
        std::vector<std::string> fails;
        bool rewarded = false;
        CPAdManager::ShowRewardedAD(
            AdsTuKey::walk_level_box_R, {}, {}, {},
            [&](const std::string&, const Mirova::AdReward&) { rewarded = true; },
            [&](const std::string& unit, int code)
            {
                // Failures of a unit other than the rewarded one are labelled "video", which tells
                // the own video's failure from the request's.
                fails.push_back(unit == AdsTuKey::TU_REWARD_1 ? "fail:" + unit + ":" + std::to_string(code)
                                                              : "video:" + std::to_string(code));
            });
        Net().Settle();
        EXPECT_EQ(fails, c.fails);
        EXPECT_FALSE(rewarded);
        Mirova::ABTestManager::InitAB();
        // The A/B answers outlive the loop's turn, unlike the network; left in place, they would
        // turn optimisation on for the next case.
        ab->bridge.params.clear();
        Mirova::ABTestManager::InitAB();
    }
}

TEST_F(CPAdManagerTest, WithoutAReadyUnitAnInterstitialAnswersFalseAtOnce)
{
    // The plain turn comes first because the log is not cleared between turns: the line counted
    // below must be absent after the first and present once after the second.
    for (bool adOptimize : {false, true})
    {
        SCOPED_TRACE(adOptimize ? "optimisation" : "plain");
        ads.emplace();
        Net().fill = false;
        if (adOptimize)
            SetAdOptimize();
        Start();
        std::optional<Closed> closed;
        // Differs from a request skipped by level or interval, which answers true: here both the
        // answer and the close flag are false.
        EXPECT_FALSE(Interstitial(Kind::ValTypeFinshLevel1, closed));
        ASSERT_TRUE(closed);
        EXPECT_EQ(closed->unit, AdsTuKey::TU_INTERSTITIAL);
        EXPECT_FALSE(closed->flag);
        // With optimisation on, the request tries one more fallback and logs it, yet still ends in
        // the same failure.
        EXPECT_EQ(Lines("展示插屏= 3, adUnit= 自营广告"), adOptimize ? 1 : 0);
        ab->bridge.params.clear();
        Mirova::ABTestManager::InitAB();
    }
}

TEST_F(CPAdManagerTest, ARewardedAdReportsEachStepInOrder)
{
    CPAdManager& manager = Start();
    // The loads of Start were reported too; from here on the records hold this one ad.
    ab->bridge.ClearCalls();
    Mirova::TLog::ClearRecentEvents();
    // The network leaves the ad open after showing it, so the test can click and close it by hand.
    Net().finishShows = false;
    std::vector<std::string> steps;
    CPAdManager::ShowRewardedAD(
        AdsTuKey::walk_level_box_R, [&](const std::string&) { steps.push_back("shown"); },
        [&](const std::string&) { steps.push_back("click"); },
        [&](const std::string&) { steps.push_back("close"); },
        [&](const std::string&, const Mirova::AdReward& r) { steps.push_back("reward " + r.Label); });
    Net().Pump();  // displayed
    Net().Click();
    Net().Pump();
    Net().Close();  // early: no reward
    Net().Pump();
    // An early close runs the close callback without a reward step.
    EXPECT_EQ(steps, (std::vector<std::string>{"shown", "click", "close"}));

    std::vector<std::string> methods;
    // Leaves out the lookups and two other methods, so the list holds the reports in the order
    // they were made.
    for (const auto& call : ab->bridge.GetCalls())
        if (call.method != "dp" && call.method != "quillo" && !call.method.starts_with("get"))
            methods.push_back(call.method);
    // Request, display and click each report to the SDK before their event is recorded. The
    // dismissal comes last, with the reload's request and the count of shown ads.
    const std::vector<std::string> expected = {
        "recordADShouldShow",
        "record",  // mrv_ad_should_show
        "recordADShown",
        "sendSSPEd",
        "record",  // displayed
        "recordADClick",
        "sendSSPClick",
        "record",  // clicked
        "record",
        "sendSSPRequest",
        "record",  // the reload's request
        "record",  // ad_shown_1
    };
    EXPECT_EQ(methods, expected);
    const std::string unit(AdsTuKey::TU_REWARD_1);
    // The three events of one ad carry the same parameters, so they can be matched by unit, tag
    // and number.
    const std::string tagged = "ad_space=" + unit +
                               ";ad_tag=walk_level_box_R;tu=" + std::to_string(AdsTuKey::TU_REWARD_1_TU) +
                               ";level=3;user_level=A;";
    EXPECT_EQ(Events("mrv_ad_should_show"), (std::vector<std::string>{tagged}));
    EXPECT_EQ(Events("mrv_ad_shown"), (std::vector<std::string>{tagged}));
    EXPECT_EQ(Events("mrv_ad_click"), (std::vector<std::string>{tagged}));
    // The reload is not tied to a placement, so its event has the unit and its number but no tag
    // or level.
    EXPECT_EQ(Events("mrv_ad_request"),
              (std::vector<std::string>{"ad_space=" + unit +
                                        ";tu=" + std::to_string(AdsTuKey::TU_REWARD_1_TU) + ";"}));
    // The placement stays set after the ad has closed.
    EXPECT_EQ(manager.currentShowingPlacementId, "walk_level_box_R");
}

TEST_F(CPAdManagerTest, TheServiceGetsTheKeyAndEveryUnitIsLoadedAtStart)
{
    Start();
    EXPECT_EQ(Net().sdkKey, Mirova::AdSettings::SDK_KEY);
    // The units are requested after the service has started: the rewarded one, the two
    // interstitials, then the banner, which is created instead of loaded.
    const std::vector<std::string> expected = {
        "init",
        "load:" + std::string(AdsTuKey::TU_REWARD_1),
        "load:" + std::string(AdsTuKey::TU_INTERSTITIAL),
        "load:" + std::string(AdsTuKey::TU_INTERSTITIAL_2),
        "banner:create:" + std::string(AdsTuKey::TU_HOMEPAGE_BANNER),
    };
    EXPECT_EQ(Net().calls, expected);
    // The listener was in place before Start handed over the key, so the lines written during the
    // service's start are searched as well.
    for (const std::string& line : log)
        EXPECT_EQ(line.find(Mirova::AdSettings::SDK_KEY), std::string::npos) << "the key is never logged";
}

TEST_F(CPAdManagerTest, UnitIdsMapToTheirAdSpaceNumbers)
{
    EXPECT_EQ(AdsTuKey::mapingTuWithAdUnitId(AdsTuKey::TU_REWARD_1), AdsTuKey::TU_REWARD_1_TU);
    EXPECT_EQ(AdsTuKey::mapingTuWithAdUnitId(AdsTuKey::TU_INTERSTITIAL), AdsTuKey::TU_INTERSTITIAL_TU);
    EXPECT_EQ(AdsTuKey::mapingTuWithAdUnitId(AdsTuKey::TU_INTERSTITIAL_2), AdsTuKey::TU_INTERSTITIAL_2_TU);
    EXPECT_EQ(AdsTuKey::mapingTuWithAdUnitId(AdsTuKey::TU_HOMEPAGE_BANNER), AdsTuKey::TU_HOMEPAGE_BANNER_TU);
    // A placement tag is not a unit id, and text that matches no unit maps to 0 instead of
    // failing.
    EXPECT_EQ(AdsTuKey::mapingTuWithAdUnitId("walk_level_box_R"), 0);
    EXPECT_EQ(AdsTuKey::mapingTuWithAdUnitId(""), 0);
}

}  // namespace
