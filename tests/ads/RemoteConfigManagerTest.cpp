// The remote configuration over the scripted client: defaults before the fetch, the fetched
// interval table, rating text, diversion record (event 210 on every fetch) and video list; wrong
// shapes and a failing or unavailable service keeping what is there; and the diversion entrance
// asking the A/B service only when the remote data would show it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ads/ABTestManager.h"
#include "ads/DiversionData.h"
#include "ads/RemoteConfigManager.h"
#include "analytics/NativeSample.h"
#include "analytics/Tarnel.h"
#include "platform/engine/Log.h"
#include "platform/services/RecordingPublisherBridge.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/ScriptedRemoteConfigClient.h"
#include "shell/Constant.h"
#include "state/AdProxy.h"
#include "state/StateFixture.h"

using Mirova::DiversionData;
using Mirova::RemoteConfigManager;
using Services::ScriptedRemoteConfigClient;

namespace
{
// The adjacent raw literals join into one JSON text. It has no "ios" part, which the record test
// relies on to see that side keep its defaults.
constexpr const char* kDiversionShown =
    R"({"android":{"should_show":true,"deeplink":"market://details?id=app.example","videolink":"",)"
    R"("appname":"Example","country":"ALL","pkgName":"app.example"}})";

// Puts a scripted configuration client and a recording bridge behind the static services, and
// collects log lines and diversion events for the tests to count. The manager is not created here:
// a test sets the client's answers first and then calls Launch or LaunchAndFetch.
class RemoteConfigManagerTest : public TestSupport::StateFixture
{
protected:
    void SetUp() override
    {
        StateFixture::SetUp();
        Install();
        Services::RemoteConfig::Install(&client);
        Tarnel::Tarnel::Install(&bridge);
        Mirova::ABTestManager::InitAB();
        // The text is copied into a string, so a line can still be searched after the log callback
        // has returned.
        m_Log = Engine::Log::Subscribe([this](const Engine::LogLine& line) { log.emplace_back(line.text); });
        // The cast copies the record out of the event, so later changes in the manager do not
        // alter what was collected. It throws if the first argument is of another type.
        m_Listener = [this](const Mirova::EventArgs& args)
        { diversions.push_back(std::any_cast<DiversionData>(args.at(0))); };
        Mirova::EventManager::Instance().AddEventListener(Mirova::Constant::Event::GetDiversionData,
                                                          m_Listener);
    }
    // The log callback captures this fixture, so it goes first. The manager is destroyed while its
    // client is still installed, and the services then drop their pointers to the client and the
    // bridge, which are members and die with the fixture.
    void TearDown() override
    {
        Engine::Log::Unsubscribe(m_Log);
        RemoteConfigManager::DestoryInstance();
        Services::RemoteConfig::Install(nullptr);
        Tarnel::Tarnel::Install(nullptr);
        Mirova::ABTestManager::InitAB();
        StateFixture::TearDown();
    }

    // Init at preload, then its first frame: the defaults are set and the check is asked for.
    RemoteConfigManager& Launch()
    {
        RemoteConfigManager::Init();
        world->Tick(0.02);
        return *RemoteConfigManager::Instance();
    }
    // The dependency check answers, then the fetch.
    RemoteConfigManager& LaunchAndFetch()
    {
        RemoteConfigManager& manager = Launch();
        // The first Pump answers the dependency check and so starts the fetch, the second
        // completes it. A test that needs the state in between calls Launch and pumps once itself.
        client.Pump();
        client.Pump();
        return manager;
    }
    // Counts the lines that contain the text, whatever their level. A line that holds it twice
    // still counts once.
    int Warnings(const std::string& part) const
    {
        int n = 0;
        for (const std::string& line : log)
            n += line.find(part) != std::string::npos;
        return n;
    }

    ScriptedRemoteConfigClient client;
    Services::RecordingPublisherBridge bridge;
    std::vector<std::string> log;
    std::vector<DiversionData> diversions;

private:
    int m_Log = 0;
    Mirova::EventDelegate m_Listener;
};
}  // namespace

TEST_F(RemoteConfigManagerTest, BeforeTheFetchTheBuiltInTableAnswersAndReadsAreEmpty)
{
    RemoteConfigManager& manager = Launch();
    EXPECT_EQ(manager.GetInterval("val_finish2"), 45);
    EXPECT_EQ(manager.GetInterval("val_default"), 30);
    // An unknown kind gets the largest 32-bit int and does not fall back to the 30 of
    // "val_default".
    EXPECT_EQ(manager.GetInterval("val_not_a_kind"), 2147483647);
    // The raw read goes to the service, which has not answered its check yet, and comes back
    // empty. The typed getters below still give their built-in numbers.
    EXPECT_EQ(manager.GetStringValue("kDefaultPower"), "");
    EXPECT_EQ(manager.DefaultPower(), 30);
    EXPECT_EQ(manager.InterstitialAdsInterval(), 60);
    EXPECT_TRUE(manager.ShopOn());
    EXPECT_FALSE(manager.diversionData.android.should_show);
    EXPECT_EQ(manager.diversionData.country(), "US");
    EXPECT_EQ(manager.evaluationShouldShow, Mirova::ScoreConfigData::kDefaultText);
    // Asking for the check starts no fetch; that waits until the check has been answered.
    EXPECT_TRUE(client.GetFetches().empty());
}

TEST_F(RemoteConfigManagerTest, AnAvailableServiceGetsTheFiveDefaultsAndOneFetchOfAgeZero)
{
    RemoteConfigManager& manager = Launch();
    client.Pump();
    EXPECT_TRUE(manager.IsReady());
    // The braces make a list with the single element 0, so this checks both that there was one
    // fetch and that its age was zero.
    EXPECT_EQ(client.GetFetches(), std::vector<int>{0});
    const Services::RemoteConfigDefaults& given = client.GetDefaults();
    ASSERT_EQ(given.size(), 5u);
    // std::get throws when the variant holds another type, so these lines also check that the
    // numbers are given as 64-bit integers and the tables as text.
    EXPECT_EQ(std::get<std::int64_t>(given.at("kDefaultPower")), 30);
    EXPECT_EQ(std::get<std::int64_t>(given.at("kInterstitialAdsInterval")), 60);
    EXPECT_EQ(std::get<std::int64_t>(given.at("kShopSwitch")), 1);
    EXPECT_EQ(std::get<std::string>(given.at("kInterstitialAdsIntervals")),
              R"({"val_default":30,"val_finish1":30,"val_finish2":45,"val_finish3":30,"val_retry":30})");
    const auto videos = nlohmann::json::parse(std::get<std::string>(given.at("kSelfAdVideo")));
    // The default video list is built from the shipped rows, so its length is compared with the
    // content and not with a fixed number.
    EXPECT_EQ(videos.size(), content.VideoConfig.size());
    // The defaults answer while the fetch is under way.
    EXPECT_EQ(manager.GetStringValue("kDefaultPower"), "30");
    // One Pump has run, so the service is ready but the fetched values are not in force yet.
    EXPECT_FALSE(manager.HasActivated());
}

TEST_F(RemoteConfigManagerTest, AFetchedTableReplacesTheWholeTableAndIntegersAreRead)
{
    // The service delivers numbers as text here, so the integer getters are tested on their
    // parsing too.
    client.remoteValues = {{"kInterstitialAdsIntervals", R"({"val_retry":10})"},
                           {"kDefaultPower", "45"},
                           {"kInterstitialAdsInterval", "90"},
                           {"kShopSwitch", "0"},
                           {"kEvaluationShouldShow", R"({"android":{"version":3,"should_show":true}})"}};
    RemoteConfigManager& manager = LaunchAndFetch();
    EXPECT_TRUE(manager.HasActivated());
    EXPECT_EQ(manager.GetInterval("val_retry"), 10);
    // The fetched table is not merged with the built-in one: the 45 for this kind is gone, and the
    // kind now counts as unknown. The same happens to "val_default", so a remote table has to list
    // the kinds it wants to keep.
    EXPECT_EQ(manager.GetInterval("val_finish2"), 2147483647);
    EXPECT_EQ(manager.GetInterval("val_default"), 2147483647);
    EXPECT_EQ(manager.Intervals, R"({"val_retry":10})");
    EXPECT_EQ(manager.DefaultPower(), 45);
    EXPECT_EQ(manager.InterstitialAdsInterval(), 90);
    EXPECT_FALSE(manager.ShopOn());
    EXPECT_EQ(manager.evaluationShouldShow, R"({"android":{"version":3,"should_show":true}})");
    EXPECT_TRUE(diversions.empty());  // no "kDiversion" fetched
}

TEST_F(RemoteConfigManagerTest, EveryFetchedDiversionFiresItsRecordOnceEvenWhenEqual)
{
    // The default's own text: the record does not change, the event still comes.
    client.remoteValues = {{"kDiversion", std::string(DiversionData::kDefaultText)}};
    RemoteConfigManager& manager = LaunchAndFetch();
    ASSERT_EQ(diversions.size(), 1u);
    // The record sent with the event matches the one the manager holds.
    EXPECT_EQ(diversions[0], manager.diversionData);
    EXPECT_EQ(diversions[0].country(), "US");

    client.remoteValues = {{"kDiversion", kDiversionShown}};
    // The first reference dangles from here on, so the rest reads through the second one. Clearing
    // the list makes the next count cover the second fetch alone.
    RemoteConfigManager::DestoryInstance();
    diversions.clear();
    RemoteConfigManager& second = LaunchAndFetch();
    ASSERT_EQ(diversions.size(), 1u);
    EXPECT_EQ(diversions[0].AppName(), "Example");
    EXPECT_EQ(diversions[0].PkgName(), "app.example");
    EXPECT_EQ(second.diversionData.Deeplink(), "market://details?id=app.example");
}

TEST_F(RemoteConfigManagerTest, ValuesOfTheWrongShapeAreLoggedOnceEachAndTheCurrentOnesStay)
{
    // Each value is wrong in its own way: a text for a number, no JSON at all, a quoted boolean,
    // an object for a list, and a word for an integer.
    client.remoteValues = {{"kInterstitialAdsIntervals", R"({"val_retry":"ten"})"},
                           {"kEvaluationShouldShow", "yes please"},
                           {"kDiversion", R"({"android":{"should_show":"true"}})"},
                           {"kSelfAdVideo", R"({"not":"a list"})"},
                           {"kDefaultPower", "strong"}};
    // The video list is judged by the proxy, not by the manager, so the proxy has to be registered
    // before the fetch for its warning to appear.
    Mirova::ProxyManager::Instance().RegisterProxy(std::make_shared<Mirova::AdProxy>());
    const auto videosBefore = Mirova::ProxyManager::AdProxy()->AllVideoConfigs().size();
    RemoteConfigManager& manager = LaunchAndFetch();
    EXPECT_EQ(manager.GetInterval("val_finish2"), 45);
    EXPECT_EQ(manager.evaluationShouldShow, Mirova::ScoreConfigData::kDefaultText);
    EXPECT_FALSE(manager.diversionData.android.should_show);
    EXPECT_TRUE(diversions.empty());
    EXPECT_EQ(manager.DefaultPower(), 30);
    EXPECT_EQ(Mirova::ProxyManager::AdProxy()->AllVideoConfigs().size(), videosBefore);
    // The message names the key and the entry at fault. The count of one shows that a bad value is
    // reported a single time per fetch.
    EXPECT_EQ(
        Warnings("kInterstitialAdsIntervals is not usable (val_retry is not a whole number of seconds)"), 1);
    EXPECT_EQ(Warnings("kEvaluationShouldShow is not usable (not JSON)"), 1);
    EXPECT_EQ(Warnings("kDiversion is not usable (android.should_show is not true or false)"), 1);
    EXPECT_EQ(Warnings("AdProxy.OnRemoteConfig"), 1);
}

TEST_F(RemoteConfigManagerTest, AFetchedVideoListReachesTheAdProxy)
{
    Mirova::ProxyManager::Instance().RegisterProxy(std::make_shared<Mirova::AdProxy>());
    client.remoteValues = {
        {"kSelfAdVideo",
         R"([{"Id":77,"UID":77,"Plaform":1,"Url":"http://127.0.0.1:1/v.mp4","ClickLink":"","EndPic":"",)"
         R"("Ad_Id":"","Ad_Name":"","Ad_Target_App":""}])"}};
    LaunchAndFetch();
    const auto& videos = Mirova::ProxyManager::AdProxy()->AllVideoConfigs();
    // A count of one shows that the fetched list takes the place of the shipped rows and is not
    // appended to them.
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0].UID, 77);
}

// A failed fetch and each service that cannot be used: the defaults stay, reads stay as they were.
TEST_F(RemoteConfigManagerTest, AFailedFetchOrAnUnavailableServiceKeepsTheDefaults)
{
    struct Case
    {
        int dependencyStatus;
        bool fetchSucceeds;
        bool ready;
    };
    // The first case passes the check and then fails the fetch. The other two fail the check, and
    // their fetch is set to succeed so that the failed check alone accounts for the missing
    // values.
    for (const Case c : {Case{0, false, true}, Case{7, true, false}, Case{2, true, false}})
    {
        SCOPED_TRACE(c.dependencyStatus);
        client.dependencyStatus = c.dependencyStatus;
        client.fetchSucceeds = c.fetchSucceeds;
        client.remoteValues = {{"kInterstitialAdsIntervals", R"({"val_retry":10})"},
                               {"kDiversion", kDiversionShown}};
        RemoteConfigManager& manager = LaunchAndFetch();
        EXPECT_EQ(manager.IsReady(), c.ready);
        EXPECT_EQ(manager.GetDependencyStatus(), c.dependencyStatus);
        EXPECT_FALSE(manager.HasActivated());
        EXPECT_EQ(manager.GetInterval("val_retry"), 30);
        // This key is not among the five defaults, so it reads as empty even when the service is
        // ready.
        EXPECT_EQ(manager.GetStringValue("kDiversion"), "");
        // A ready service answers with the default table it was given, which equals the manager's
        // own text. One that failed its check answers with an empty text.
        EXPECT_EQ(manager.GetStringValue("kInterstitialAdsIntervals"),
                  c.ready ? manager.Intervals : std::string());
        EXPECT_TRUE(diversions.empty());
        // The next case needs a new manager, because the check and the fetch belong to a launch.
        RemoteConfigManager::DestoryInstance();
    }
}

// Which conditions ask the A/B service: only should_show with a matching country.
TEST_F(RemoteConfigManagerTest, ShouldShowAsksTheGroupOnlyWhenTheRemoteDataWouldShow)
{
    // The country is read from the machine, so the matching case holds under whatever locale the
    // tests run.
    const std::string device = Mirova::NativeSample::GetCountryCode();
    struct Case
    {
        bool should_show;
        std::string country;
        std::string group;
        bool asked;
        bool shown;
    };
    // The first two rows stop at the remote data, the one by its flag and the other by its
    // country, although their group is "1". The last row passes both, asks for the group and is
    // hidden by the "0".
    const Case cases[] = {
        {false, "ALL", "1", false, false}, {true, "ZZ", "1", false, false}, {true, "ALL", "1", true, true},
        {true, device, "1", true, true},   {true, "ALL", "0", true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.country + " " + c.group);
        Mirova::ABTestManager::InitAB();
        // Clearing after InitAB keeps whatever that call sent to the bridge out of the count.
        bridge.ClearCalls();
        bridge.params["div_diversion_entrance"] = c.group;
        DiversionData data;
        data.android.should_show = c.should_show;
        data.android.country = c.country;
        EXPECT_EQ(data.ShouldShow(), c.shown);
        std::vector<std::string> asked;
        // Other bridge calls are left out, but the order of these two is kept: the trigger has to
        // come before the group is read.
        for (const auto& call : bridge.GetCalls())
            if (call.method == "triggerDiversion" || call.method == "getParamStringValue")
                asked.push_back(call.method);
        const std::vector<std::string> expected =
            c.asked ? std::vector<std::string>{"triggerDiversion", "getParamStringValue"}
                    : std::vector<std::string>{};
        EXPECT_EQ(asked, expected);
    }
}

TEST(RemoteConfigRecords, DiversionAndScoreTextsParseOrSayWhyNot)
{
    std::string error;
    const auto parsed = DiversionData::Parse(kDiversionShown, error);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(DiversionData::Parse(parsed->ToText(), error), parsed);  // the text form reads back
    // A platform missing from the text is no error and leaves that side as a default-built record.
    EXPECT_EQ(parsed->ios, Mirova::DiversionShouldShowData{});
    struct Case
    {
        const char* text;
        const char* error;
    };
    // The errors run from the outside in: text that is not JSON, JSON that is not an object, a
    // platform of the wrong type, then a field of the wrong type named with its path.
    for (const Case c : {Case{"[1]", "not a JSON object"}, Case{"{", "not JSON"},
                         Case{R"({"ios":3})", "ios is not an object"},
                         Case{R"({"android":{"country":1}})", "android.country is not a text"}})
    {
        EXPECT_FALSE(DiversionData::Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    const auto score =
        Mirova::ScoreConfigData::Parse(R"({"android":{"version":4,"should_show":true}})", error);
    ASSERT_TRUE(score);
    EXPECT_EQ(score->android.version, 4);
    EXPECT_TRUE(score->android.should_show);
    // A fraction is refused and not cut down to 1.
    EXPECT_FALSE(Mirova::ScoreConfigData::Parse(R"({"ios":{"version":1.5}})", error));
    EXPECT_EQ(error, "ios.version is not a whole number");
}

TEST(NativeSampleCountry, TheRegionOfTheLocaleNameOrNone)
{
    // The region follows the underscore and ends at a dot or an at sign, and it comes back in
    // capitals: "pt_br@euro" gives "BR". Three digits pass as well, but one letter, four
    // characters or a stray sign such as the semicolon give an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "DE"}, {"pt_br@euro", "BR"}, {"en_US", "US"}, {"es_419.UTF-8", "419"}, {"C", ""},
        {"POSIX", ""},         {"en", ""},           {"en_U", ""},    {"en_USA1", ""},         {"de_D;E", ""},
    };
    for (const auto& [locale, region] : cases)
        EXPECT_EQ(Mirova::NativeSample::RegionOfLocale(locale), region) << locale;
}

TEST(NativeSampleCountry, TheFirstSetLocaleVariableDecidesAndNoneIsUS)
{
    // The optional tells a variable that was unset from one that was set to an empty text, so both
    // can be put back exactly.
    struct Saved
    {
        const char* name;
        std::optional<std::string> value;
    };
    // The environment belongs to the whole process, so the values have to be restored at the end.
    // The checks in between use EXPECT, which carries on after a failure and so still reaches the
    // restoring loop.
    std::vector<Saved> saved;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* v = std::getenv(name);
        // The value is copied because the pointer from getenv may no longer be valid once the
        // environment is changed.
        saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        ::unsetenv(name);
    }
    EXPECT_EQ(Mirova::NativeSample::GetCountryCode(), "US");
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Mirova::NativeSample::GetCountryCode(), "FR");
    ::setenv("LC_MESSAGES", "de_AT", 1);
    // LC_MESSAGES wins although LANG is still set to a French locale.
    EXPECT_EQ(Mirova::NativeSample::GetCountryCode(), "AT");
    ::setenv("LC_ALL", "C", 1);
    // LC_ALL decides even though "C" names no region: the search does not move on to the "AT" of
    // LC_MESSAGES but ends in the "US" fallback.
    EXPECT_EQ(Mirova::NativeSample::GetCountryCode(), "US");
    for (const Saved& s : saved)
        s.value ? ::setenv(s.name, s.value->c_str(), 1) : ::unsetenv(s.name);
}
