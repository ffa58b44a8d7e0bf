/*
 * Drives the console one line at a time and compares its answers with expected text or JSON: `ok`
 * with an optional value, `error` with a message, or `fail` for a missed expectation. Forms and
 * settings are reached through static GameEntry pointers, which the fixture sets and clears around
 * each test. Commands that wait run frames of the fixture's own world, so time passes on its fake
 * clock at 45 frames a second. Tests that install a static service take it out again with a local
 * guard declared after that service.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "ads/ABTestManager.h"
#include "ads/CPAdManager.h"
#include "analytics/TLog.h"
#include "analytics/Tarnel.h"
#include "console/GameConsole.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/TestVideo.h"
#include "platform/framework/SettingComponent.h"
#include "platform/services/DesktopAdNetwork.h"
#include "platform/services/DesktopPublisherBridge.h"
#include "shell/GameEntry.h"
#include "support/AbGroups.h"
#include "support/TestAdNetwork.h"
#include "ui/UIFormFixture.h"

using namespace UIFormTest;

namespace
{
constexpr int kShop = 10008;
constexpr int kSuccessDialog = 10006;

// The form layer's world with the console reading it through GameEntry.
class GameConsoleTest : public UIFormFixture
{
protected:
    // The console member is built before this body runs, so it has to look the GameEntry pointers
    // up when a command comes and cannot copy them at construction.
    GameConsoleTest()
    {
        Mirova::GameEntry::UI = ui;
        Mirova::GameEntry::Setting =
            services->AddComponent<Framework::SettingComponent>(settingsFolder.Path());
    }
    ~GameConsoleTest() override
    {
        // These statics outlive the fixture; left set, they would point at destroyed components
        // when the next test starts.
        Mirova::GameEntry::UI = nullptr;
        Mirova::GameEntry::Setting = nullptr;
    }

    // Opening is only a request, so three frames are run for the form to load. The result is null
    // if it did not, and callers assert on it before use.
    ProbeForm* OpenForm(int id)
    {
        Open(id);
        Tick(3);
        return Get(id);
    }

    TempFolder settingsFolder;
    // Built without a frame callback, unlike the consoles of the level tests, so it moves the
    // world on by itself. The world belongs to the base class and therefore outlives it.
    Mirova::GameConsole console{world};
};
}  // namespace

TEST_F(GameConsoleTest, ConsoleSkipsBlankAndCommentLinesAndRunsFramesOnTheFakeClock)
{
    EXPECT_EQ(console.Execute(""), "");
    EXPECT_EQ(console.Execute("   # a comment"), "");
    const double before = world.GetTime().time;
    EXPECT_EQ(console.Execute("frames 45"), "ok");
    EXPECT_EQ(console.Execute("seconds 2"), "ok");
    // 45 frames are one second and `seconds 2` adds two, which makes 3.0. The tolerance is there
    // for the sum of many small frame times.
    EXPECT_NEAR(world.GetTime().time - before, 3.0, 1e-6);
    EXPECT_EQ(console.Execute("procedure"), "ok null");
}

TEST_F(GameConsoleTest, ConsoleAnswersBadInputWithAClearError)
{
    struct Case
    {
        const char* line;
        const char* answer;
    };
    // The two upper limits are the same span: 86400 seconds at 45 frames each are 3888000 frames.
    // Where a word is quoted in the answer it is the user's own, so a typing mistake shows in a
    // script's output.
    const Case cases[] = {
        {"dance", "error unknown command 'dance'"},
        {"frames ten", "error frames takes a whole number from 0 to 3888000"},
        {"frames -3", "error frames takes a whole number from 0 to 3888000"},
        {"seconds nan", "error seconds takes a number of seconds from 0 to 86400"},
        {"ui NoSuchForm", "error unknown form 'NoSuchForm'"},
        {"click ShopUI", "error click takes: click FORM PATH"},
        {"until form ShopUI soon", "error bad timeout 'soon'"},
        {"until dawn",
         "error until takes: until procedure NAME [timeout-s] | until form NAME|ID [timeout-s]"},
        {"setting set Key {broken", "error bad JSON: {broken"},
        {"setting drop Key", "error setting takes: setting get KEY | setting set KEY JSON"},
        {"log many", "error log answers 0 to 200 lines (it keeps the last 200), not 'many'"},
        {"expect forms", "error expect takes: expect COMMAND == JSON"},
        {"expect forms == {nope", "error bad JSON after '==': {nope"},
        {"events 201", "error events answers 0 to 200 analytics lines (it keeps the last 200)"},
        {"events -1", "error events answers 0 to 200 analytics lines (it keeps the last 200)"},
        {"events all", "error events answers 0 to 200 analytics lines (it keeps the last 200)"},
        {"events 1 2", "error events answers 0 to 200 analytics lines (it keeps the last 200)"},
        {"events 3",
         "error events: no analytics lines here (the publisher SDK's desktop stand-in is not installed)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(console.Execute(c.line), c.answer) << c.line;
    // An `error` answer does not fail the run, not even from a malformed `expect`; a well-formed
    // `expect` that does not match does.
    EXPECT_FALSE(console.Failed());
}

TEST_F(GameConsoleTest, EventsAnswersTheLastAnalyticsLinesAsTheDesktopStandInWroteThem)
{
    TempFolder data;
    Engine::PreferenceStore prefs{data.Path()};
    // 2027-01-02T03:04:05.678Z
    const auto when = std::chrono::system_clock::time_point(std::chrono::milliseconds(1798859045678LL));
    // The clock is handed in and stands still, so the three lines carry one known time and can be
    // compared as whole strings.
    Services::DesktopPublisherBridge publisher(data.Path(), prefs, {}, [when] { return when; });
    struct Uninstall
    {
        // Locals are destroyed in reverse order, so this clears the static pointer while the
        // publisher it points to still exists, also when the test leaves early.
        ~Uninstall() { Tarnel::Tarnel::Install(nullptr); }
    } uninstall;
    Tarnel::Tarnel::Install(&publisher);
    Mirova::TLog::home_page_show(3, 120);
    // Unlike the other two, this event carries its level in the path, achieved_level_3, and its
    // params stay empty.
    Mirova::TLog::achieved_level(3);
    Mirova::TLog::dressing_entrance(3, "show", 120);

    const std::string home =
        R"({"time":"2027-01-02T03:04:05.678Z","path":"home_page_show","params":{"level":"3","coins":"120"}})";
    const std::string achieved =
        R"({"time":"2027-01-02T03:04:05.678Z","path":"achieved_level_3","params":{}})";
    // The parameters keep the order they were sent in.
    const std::string dressing = R"({"time":"2027-01-02T03:04:05.678Z","path":"dressing_entrance",)"
                                 R"("params":{"level":"3","action":"show","coins":"120"}})";
    // The newest two, oldest first. The comparison is on text, since parsed JSON objects would
    // compare equal whatever the order of their parameters.
    EXPECT_EQ(console.Execute("events 2"), "ok [" + achieved + "," + dressing + "]");
    EXPECT_EQ(console.Execute("events"), "ok [" + home + "," + achieved + "," + dressing + "]");
    EXPECT_EQ(console.Execute("events 0"), "ok []");
    // Asking for more than there is gives what there is: three lines here, the same as with no
    // count.
    EXPECT_EQ(console.Execute("events 200"), console.Execute("events"));
}

// Hears what the world tells its components when the app goes to the background and back.
class PauseListener : public Engine::Component
{
    MIROVA_COMPONENT(PauseListener)

public:
    // Each notification is appended, so a repeated one shows up as an extra entry, which a single
    // flag would hide.
    std::vector<bool> heard;

protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

TEST_F(GameConsoleTest, ConsolePauseSendsTheAppToTheBackgroundAndBackOncePerChange)
{
    auto* listener = world.CreateObject("Listener")->AddComponent<PauseListener>();
    Tick(1);
    struct Case
    {
        const char* line;
        const char* answer;
        std::vector<bool> heard;  // by the listener so far
    };
    // The rows run in order on one world and `heard` is cumulative. The second `pause on` gets the
    // same answer as the first but adds no entry, and a refused line leaves the state as it was,
    // so the last row still counts as a change.
    const Case cases[] = {
        {"pause on", R"(ok {"paused":true})", {true}},
        {"pause on", R"(ok {"paused":true})", {true}},
        {"pause off", R"(ok {"paused":false})", {true, false}},
        {"pause off", R"(ok {"paused":false})", {true, false}},
        {"pause", "error pause takes: pause on|off", {true, false}},
        {"pause yes", "error pause takes: pause on|off", {true, false}},
        {"pause on now", "error pause takes: pause on|off", {true, false}},
        {"pause on", R"(ok {"paused":true})", {true, false, true}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(console.Execute(c.line), c.answer) << c.line;
        EXPECT_EQ(listener->heard, c.heard) << c.line;
    }
}

TEST_F(GameConsoleTest, ConsoleSwitchesHowRewardedAdsAnswer)
{
    // "watch" is the installed service; "fail" leaves the manager without one (no fill).
    TestSupport::TestAdNetwork network;
    // Installed before the ads manager is made, since `watch` means the service that is installed.
    Services::InstallAdNetwork(&network);
    struct Uninstall
    {
        // Runs after `ads` has been destroyed and before `network` is, so the manager is gone
        // before its service is taken out, and the static pointer never outlasts the network.
        ~Uninstall() { Services::InstallAdNetwork(nullptr); }
    } uninstall;
    TestSupport::WatchedAds ads;  // a fresh manager, dropped at the end
    int rewards = 0;
    int fails = 0;
    // The answer to a request may come later than the call, so the network is settled before the
    // counters are read.
    const auto request = [&]
    {
        Mirova::CPAdManager::ShowRewardedAD(
            "test_R", {}, {}, {}, [&](const std::string&, const Mirova::AdReward&) { ++rewards; },
            [&](const std::string&, int) { ++fails; });
        network.Settle();
    };
    EXPECT_EQ(console.Execute("ads rewarded fail"), R"(ok {"rewarded":"fail"})");
    request();
    EXPECT_EQ(console.Execute("ads rewarded maybe"), "error ads takes: ads rewarded watch|fail");
    // Still null from the `fail` above: the word `maybe` must not switch the service back on.
    EXPECT_EQ(Mirova::CPAdManager::Instance()->Sdk(), nullptr) << "a refused line changes nothing";
    EXPECT_EQ(console.Execute("ads rewarded watch"), R"(ok {"rewarded":"watch"})");
    network.Settle();  // the service starts and loads its units
    request();
    // Two requests were made, one in each mode, and each counter stands at 1: the failed one gave
    // no reward and the watched one no failure.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(fails, 1);
}

TEST_F(GameConsoleTest, ConsoleAbAnswersEveryGroupAsTheGameReadsItAndTriggersEachTestOnce)
{
    // Two groups are given an answer; the remaining tests are expected to read as false or 0.
    TestSupport::AbGroups groups({{"div_speeder", "2"}, {"div_dressing_room", "1"}});
    struct Restore
    {
        // Interval is static and is changed further down, so it is put back for later tests even
        // if the JSON parse in between throws.
        ~Restore()
        {
            Mirova::ABTestManager::Interval = Mirova::ABTestManager::InterstitialInterval::Experience2;
        }
    } restore;
    // Rows with four words are the tests asked of the service: getter, value, constant and key.
    // Rows with two words have no key. The whole array is compared as text, so the order of the
    // rows counts as well.
    const nlohmann::json expected = {
        "HasDiversionEntrance false DIV_DIVERSION_ENTRANCE div_diversion_entrance",
        "CurOlympicType 0 DIV_OLYMPIC_TYPE div_olympic_type",
        "HasDressingRoom true DIV_DRESSING_ROOM div_dressing_room",
        "HasAdOptimize false DIV_AD_OPTIMIZE div_ad_optimize",
        "CurSpeedType 2 DIV_SPEEDER div_speeder",
        "CurDressupBackType 0 DIV_DRESSROOM_BACK div_dressroom_back",
        "Interval 2",
        "ShortenInter 0",
        "GetClotherRoadType 2",
        "GetIsSideCamera true",
        "HasSettlementProp true",
        "HasPlayerAtt true",
        "IsRadicalRewardedAds true",
        "HasLucky false",
        "HasShop3D false",
        "HasSuperStar false",
    };
    EXPECT_EQ(console.Execute("ab"), "ok " + expected.dump());

    // A second read asks again (the answers follow the service) but triggers nothing more.
    groups.Set("div_speeder", 3);
    // Changed behind the console's back, so that row 6 must go from 2 to 0 if the value is read
    // anew on each call.
    Mirova::ABTestManager::Interval = Mirova::ABTestManager::InterstitialInterval::Default;
    const nlohmann::json again = nlohmann::json::parse(console.Execute("ab").substr(3));
    EXPECT_EQ(again.at(4), "CurSpeedType 3 DIV_SPEEDER div_speeder");
    EXPECT_EQ(again.at(6), "Interval 0");
    int triggers = 0;
    for (const auto& call : groups.bridge.GetCalls())
        triggers += call.method == "triggerDiversion" ? 1 : 0;
    // Six rows carry a key. Two reads would make twelve triggers if each read sent its own.
    EXPECT_EQ(triggers, 6);
    EXPECT_EQ(console.Execute("ab now"), "error ab takes no arguments");
}

TEST_F(GameConsoleTest, ConsoleListsOpenFormsAndShowsTheirWidgetsByPathOrUniqueName)
{
    ProbeForm* shop = OpenForm(kShop);
    ASSERT_NE(shop, nullptr);
    // The serial id belongs to this opening of the form, while 10008 is its type. A command takes
    // either number, or the form's name.
    const std::string id = std::to_string(shop->GetSerialId());
    // The parts are joined by hand because the asset name and serial id are known only at run
    // time; the keys come in alphabetical order.
    EXPECT_EQ(console.Execute("forms"), "ok [{\"asset\":\"" + shop->GetUIFormAssetName() + "\",\"id\":" + id +
                                            ",\"name\":\"ShopUI\",\"type\":10008}]");
    const std::string skip =
        R"(ok {"active":true,"children":[],"interactable":true,"name":"Skip","sprite":""})";
    EXPECT_EQ(console.Execute("ui ShopUI Buttons/Skip"), skip);
    EXPECT_EQ(console.Execute("ui " + id + " Skip"), skip);  // by serial id and unique name
    EXPECT_EQ(console.Execute("ui 10008 Skip"), skip);       // by form type id
    // The path is quoted as typed, and a missing child is a different error from a missing form.
    EXPECT_EQ(console.Execute("ui ShopUI Buttons/Gone"), "error path not found: 'Buttons/Gone'");

    shop->GetSceneObject().Find("Buttons/Skip")->SetActive(false);  // a hidden button takes no input
    // `interactable` turns false along with `active` although nobody changed the button itself.
    // The short name still finds it, so hidden objects are part of the search.
    EXPECT_EQ(
        console.Execute("expect ui ShopUI Skip == "
                        R"({"active":false,"children":[],"interactable":false,"name":"Skip","sprite":""})"),
        "ok");
    EXPECT_FALSE(console.Failed());
}

TEST_F(GameConsoleTest, ConsoleClickTapsTheElementCentreAndAFormOnTopTakesTheTap)
{
    ProbeForm* shop = OpenForm(kShop);
    ASSERT_NE(shop, nullptr);
    // The answer names what the tap hit, not what was asked for. Here the two are the same; below
    // they differ.
    EXPECT_EQ(console.Execute("click ShopUI Skip"), R"(ok {"hit":{"form":"ShopUI","path":"Buttons/Skip"}})");
    EXPECT_EQ(shop->skips, 1);

    // The dialog has a Skip button in the same place, so a tap at the centre of the shop's button
    // lands on the dialog's.
    ProbeForm* dialog = OpenForm(kSuccessDialog);  // full screen, in a group above
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(console.Execute("click ShopUI Skip"),
              R"(ok {"hit":{"form":"SuccessDialog","path":"Buttons/Skip"}})");
    // Still 1 from the first click: the tap is not passed on to the form underneath.
    EXPECT_EQ(shop->skips, 1);
    EXPECT_EQ(dialog->skips, 1);
}

TEST_F(GameConsoleTest, ConsoleRectAnswersWhereTheElementIsOnTheScreenInPixels)
{
    ASSERT_NE(OpenForm(kShop), nullptr);
    struct Case
    {
        Engine::Vector2 screen;
        const char* answer;
    };
    // Skip covers the bottom-right quarter, whatever the screen's size.
    const Case cases[] = {
        {{720, 1280},
         R"(ok {"height":640.0,"screen":{"height":1280.0,"width":720.0},"width":360.0,"x":360.0,"y":0.0})"},
        {{540, 960},
         R"(ok {"height":480.0,"screen":{"height":960.0,"width":540.0},"width":270.0,"x":270.0,"y":0.0})"},
    };
    for (const Case& c : cases)
    {
        // The form stays open while the screen changes, so the rectangle has to follow the current
        // size and not the one at opening.
        world.SetScreenSize(c.screen);
        // On 720 by 1280 the quarter is 360 by 640 and starts at x 360. Its y is 0 although it
        // lies at the bottom, so y is counted upwards from the lower edge.
        EXPECT_EQ(console.Execute("rect ShopUI Buttons/Skip"), c.answer) << c.screen.x;
    }
    EXPECT_EQ(console.Execute("rect ShopUI"), "error rect takes: rect FORM PATH");
    EXPECT_EQ(console.Execute("rect NoSuchForm Skip"), "error unknown form 'NoSuchForm'");
    EXPECT_EQ(console.Execute("rect ShopUI Gone"), "error path not found: 'Gone'");
}

TEST_F(GameConsoleTest, ConsoleWaitsForAFormAndTimesOutOnTheFakeClock)
{
    Open(kShop);
    // No frames were run after the request to open, so the command has to run them itself until
    // the form is there.
    EXPECT_EQ(console.Execute("until form ShopUI 1"), "ok");
    const double before = world.GetTime().time;
    EXPECT_EQ(console.Execute("until form FailDialog 0.5"),
              "error timed out after 0.5 s waiting for form 'FailDialog'");
    // Half a second is 22.5 frames, so the wait cannot end exactly on time; one frame, about 0.022
    // s, is allowed either way.
    EXPECT_NEAR(world.GetTime().time - before, 0.5, 1.0 / 45);
}

TEST_F(GameConsoleTest, ConsoleSetsAndReadsSettingsOfEveryKindAsJson)
{
    const char* values[] = {"true", "7", "2.5", R"("fr")", R"({"a":[1,2]})"};
    // One key is used for the whole list, so each value must also replace one of another kind,
    // such as a number over a boolean.
    for (const char* value : values)
    {
        EXPECT_EQ(console.Execute(std::string("setting set Test.Key ") + value), "ok") << value;
        EXPECT_EQ(console.Execute("setting get Test.Key"), std::string("ok ") + value);
    }
    // Null is accepted as a value, and the object stored just before must not show through
    // afterwards.
    EXPECT_EQ(console.Execute("setting set Test.Key null"), "ok");
    EXPECT_EQ(console.Execute("setting get Test.Key"), "ok null");
    // The JSON is the rest of the line as typed; splitting it into words and joining them again
    // would lose one of the two spaces.
    EXPECT_EQ(console.Execute(R"(setting set Test.Text "two  spaces")"), "ok");
    EXPECT_EQ(console.Execute("setting get Test.Text"), R"(ok "two  spaces")");
}

TEST_F(GameConsoleTest, ConsoleExpectComparesJsonAndAMismatchFailsTheRun)
{
    console.Execute("setting set Test.N 3");
    EXPECT_EQ(console.Execute("expect setting get Test.N == 3.0"), "ok");  // numbers compare by value
    // A command that answers a bare `ok` counts as null, so even one without a value can be
    // expected.
    EXPECT_EQ(console.Execute("expect frames 1 == null"), "ok");
    EXPECT_FALSE(console.Failed());
    // The expected value comes first, then the one found.
    EXPECT_EQ(console.Execute("expect setting get Test.N == 4"), "fail 4 3");
    EXPECT_TRUE(console.Failed());
    // An error from the inner command is a mismatch too, and its text stands where the value would
    // be, so `fail` is answered and not `error`.
    EXPECT_EQ(console.Execute("expect ui Nowhere == {}"), "fail {} error unknown form 'Nowhere'");
}

TEST_F(GameConsoleTest, ConsoleKeepsTheLastLogLinesAndStopsOnQuit)
{
    for (int i = 0; i < 205; ++i)
        Engine::Log::Info("line " + std::to_string(i));
    Engine::Log::Warning("last");
    EXPECT_EQ(console.Execute("log 2"), R"(ok ["[Info] line 204","[Warning] last"])");
    const std::string all = console.Execute("log 200");
    // 200 entries are parted by 199 commas. The count works because none of the logged texts holds
    // a comma.
    EXPECT_EQ(std::count(all.begin(), all.end(), ','), 199) << "only the last 200 lines are kept";
    // More than it keeps is refused rather than quietly cut to 200.
    for (const char* count : {"201", "1000", "-1"})
        EXPECT_EQ(
            console.Execute(std::string("log ") + count),
            "error log answers 0 to 200 lines (it keeps the last 200), not '" + std::string(count) + "'");
    EXPECT_EQ(console.Execute("quit"), "ok");
    // Quitting is a flag for whoever runs the console to look at; the command itself just answers
    // `ok`.
    EXPECT_TRUE(console.QuitRequested());
}

TEST_F(GameConsoleTest, ConsoleLogFiltersTheLastLinesByTheirText)
{
    Engine::Log::Info("a form opened");
    Engine::Log::Warning("Load UI form failure, asset name 'X'");
    Engine::Log::Info("another line");
    Engine::Log::Warning("Load UI form failure, asset name 'Y'");
    EXPECT_EQ(
        console.Execute("log 10 form failure"),
        R"(ok ["[Warning] Load UI form failure, asset name 'X'","[Warning] Load UI form failure, asset name 'Y'"])");
    // The words after the count are looked for as one text: "a form opened" has the first word but
    // not the second and is left out. With a count of 1, the newest match wins.
    EXPECT_EQ(console.Execute("log 1 form failure"),
              R"(ok ["[Warning] Load UI form failure, asset name 'Y'"])");
    EXPECT_EQ(console.Execute("log 10 nothing like this"), "ok []");
}

TEST_F(GameConsoleTest, ConsoleOpensAFormByNameOrIdWithItsUserDataAndClosesIt)
{
    const std::string opened = console.Execute(R"(open ShopUI "from the console")");
    ASSERT_EQ(opened.rfind("ok ", 0), 0u) << opened;
    const nlohmann::json form = nlohmann::json::parse(opened.substr(3));
    EXPECT_EQ(form["name"], "ShopUI");
    EXPECT_EQ(form["type"], kShop);
    // The quotes belong to the JSON, so the form receives the bare string.
    EXPECT_EQ(JournalOf("UIShop.Open"), std::vector<std::string>{"UIShop.Open:from the console"});
    ASSERT_NE(Get(kShop), nullptr) << "open answers once the form has loaded";
    // Refused because the form is open already, which also shows that the number and the name lead
    // to the same form.
    EXPECT_EQ(console.Execute("open 10008"),
              "error '10008' was not opened: no UIForm row or asset entry, or it is open or loading already");
    EXPECT_EQ(console.Execute("close ShopUI"), "ok");
    // No frame is run in between, so the form is gone by the time `close` answers.
    EXPECT_EQ(Get(kShop), nullptr);
    EXPECT_EQ(console.Execute("forms"), "ok []");

    // By id, with structured user data; a mutex form waits behind another one.
    EXPECT_EQ(console.Execute(R"(open 10006 {"reward": 5})").rfind("ok {", 0), 0u);
    EXPECT_EQ(JournalOf("UISuccessDialog.Open"), std::vector<std::string>{"UISuccessDialog.Open:-"});
    // With the success dialog still shown the request is put in a queue, and the command answers
    // at once instead of waiting for a form that cannot open yet.
    EXPECT_EQ(console.Execute("open FailDialog true"), R"(ok {"queued":true})");
    EXPECT_EQ(console.Execute("close SuccessDialog"), "ok");
    // The queued form has yet to load after the other closes, so it gets the same three frames as
    // OpenForm gives.
    Tick(3);
    EXPECT_NE(Get(10007), nullptr) << "the queued form opens when the shown one closes";
}

TEST_F(GameConsoleTest, ConsoleOpenAndCloseAnswerBadInputWithAClearError)
{
    struct Case
    {
        const char* line;
        const char* answer;
    };
    // A number is taken as an id without a look at the names, so 10999 fails later, at opening,
    // with another message than NoSuchForm. The last row shows that `close` searches the open
    // forms: ShopUI is a known name but is not open.
    const Case cases[] = {
        {"open", "error open takes: open FORM [JSON] (FORM a form name such as UIMainForm or its id)"},
        {"open NoSuchForm", "error unknown form 'NoSuchForm'"},
        {"open ShopUI {broken", "error bad JSON: {broken"},
        {"open 10999",
         "error '10999' was not opened: no UIForm row or asset entry, or it is open or loading already"},
        {"close", "error close takes: close FORM"},
        {"close ShopUI", "error unknown form 'ShopUI'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(console.Execute(c.line), c.answer) << c.line;
    // Bad JSON is refused before the form is asked for, so the broken line must not leave a shop
    // behind.
    EXPECT_EQ(Get(kShop), nullptr);
}

TEST_F(GameConsoleTest, VideoPlaysALocalFileOnTheDebugSurfaceWhosePathMayHoldSpaces)
{
    if (!TestVideo::HaveFfmpeg())
        GTEST_SKIP() << "the ffmpeg command is not installed";
    const TempFolder folder;
    std::filesystem::create_directories(folder / "promo videos");
    const std::string clip = (folder / "promo videos" / "clip.mp4").string();
    ASSERT_TRUE(TestVideo::Make(clip, {1, 32, 32, false}));
    // Asks the console anew on each call, so the checks below see the surface as it is after the
    // latest command.
    auto state = [this]
    {
        const std::string answer = console.Execute("video");
        EXPECT_EQ(answer.rfind("ok ", 0), 0u) << answer;
        return nlohmann::json::parse(answer.substr(3));
    };
    EXPECT_EQ(state()["shown"], false);

    // A last word `loop` is an option and what stands before it is the path, including the space
    // in the folder name. The clip's size is in the answer, so the command comes back after the
    // file is prepared.
    EXPECT_EQ(console.Execute("video play " + clip + " loop"),
              R"(ok {"height":32,"playing":true,"prepared":true,"seconds":0.0,"width":32})");
    nlohmann::json now = state();
    EXPECT_EQ(now["url"], clip);
    EXPECT_EQ(now["looping"], true);
    EXPECT_EQ(now["shown"], true);
    console.Execute("seconds 1.5");
    EXPECT_EQ(state()["playing"], true) << "it loops";

    EXPECT_EQ(console.Execute("video stop"), R"(ok {"stopped":true})");
    now = state();
    EXPECT_EQ(now["shown"], false);
    // Stopping also gives up the prepared clip; a paused one would still report true here.
    EXPECT_EQ(now["prepared"], false);

    EXPECT_EQ(console.Execute("video play " + clip),
              R"(ok {"height":32,"playing":true,"prepared":true,"seconds":0.0,"width":32})");
    // The loop option belongs to one `play` and must not carry over from the earlier one.
    EXPECT_EQ(state()["looping"], false);
    const std::string missing = (folder / "missing.mp4").string();
    EXPECT_EQ(console.Execute("video play " + missing), "error cannot play '" + missing + "': no such file");
    EXPECT_EQ(state()["shown"], false) << "a file that cannot play hides the surface";
    EXPECT_EQ(console.Execute("video rewind"),
              "error video takes: video, video play PATH [loop] or video stop");
}
