// The desktop web view's side of the helper protocol, over a stand-in helper (a shell script) in
// place of mirova-webview: commands go out as JSON lines, events come back on Poll and reach the
// owner; a helper that stops reads as the view's own close; one that cannot start is a page
// error. Without the helper, pages go to the system browser.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../engine/TempFolder.h"
#include "platform/engine/Log.h"
#include "platform/services/DesktopWebView.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/services/UrlOpener.h"

namespace
{
// Answers "load" with the page's commit, a line that is no event and one message, "eval" with its
// result, and records every command line in commands.txt; "close" ends it, and so does the
// script "crash", without being asked, as a crashed helper would.
constexpr const char* kHelper = R"(#!/bin/bash
log="$(dirname "$0")/commands.txt"
while IFS= read -r line; do
  echo "$line" >>"$log"
  case "$line" in
    *'"cmd":"load"'*)
      echo '{"event":"url","url":"https://pages.example/start"}'
      echo 'not json'
      echo '{"event":"message","path":"toast","args":[["text","hi there"]],"page":"https://pages.example/final"}' ;;
    *'"script":"crash"'*) exit 3 ;;
    *'"cmd":"eval"'*)
      [[ "$line" =~ \"id\":([0-9]+) ]]
      echo "{\"event\":\"eval\",\"id\":${BASH_REMATCH[1]},\"code\":\"0\",\"data\":\"done\"}" ;;
    *'"cmd":"close"'*) exit 0 ;;
  esac
done
)";

class DesktopWebViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        helper = folder.Path() / "helper.sh";
        std::ofstream(helper) << kHelper;
        std::filesystem::permissions(helper, std::filesystem::perms::owner_all);
    }
    // Polls until `done` holds, for 20 s at most (the helper answers on its own schedule).
    static bool PollUntil(Services::IWebView& view, const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end)
            view.Poll();
        return done();
    }
    std::string Commands() const { return FileText(folder.Path() / "commands.txt"); }

    TempFolder folder;
    std::filesystem::path helper;
};

TEST_F(DesktopWebViewTest, CommandsGoOutAsLinesAndEventsComeBackToTheOwner)
{
    std::vector<Services::WebViewMessage> messages;
    std::vector<std::string> results;
    int closes = 0;
    {
        Services::DesktopWebView view(helper.string());
        view.SetEvents({[&](const Services::WebViewMessage& m) { messages.push_back(m); }, nullptr,
                        [&]
                        {
                            ++closes;
                            return true;
                        }});
        view.Load("https://pages.example/start?a=1 b");
        view.Show();
        ASSERT_TRUE(PollUntil(view, [&] { return !messages.empty(); }));
        EXPECT_EQ(messages[0].path, "toast");
        EXPECT_EQ(messages[0].Arg("text"), "hi there");
        // The page that sent the message is the one shown.
        EXPECT_EQ(view.GetUrl(), "https://pages.example/final");

        view.EvaluateJavaScript("cb(1);", "https://pages.example",
                                [&](const std::string& code, const std::string& data)
                                { results.push_back(code + " " + data); });
        ASSERT_TRUE(PollUntil(view, [&] { return !results.empty(); }));
        EXPECT_EQ(results, std::vector<std::string>{"0 done"});
    }
    // Gone: the helper was told to close.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Commands().find("\"cmd\":\"close\"") == std::string::npos &&
           std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    const std::string commands = Commands();
    EXPECT_NE(commands.find(R"({"cmd":"load","url":"https://pages.example/start?a=1 b"})"), std::string::npos)
        << commands;
    EXPECT_NE(commands.find(R"({"cmd":"show"})"), std::string::npos);
    EXPECT_NE(commands.find(R"("origin":"https://pages.example","script":"cb(1);")"), std::string::npos);
    EXPECT_NE(commands.find(R"({"cmd":"close"})"), std::string::npos);
    EXPECT_EQ(closes, 0);
}

TEST_F(DesktopWebViewTest, AHelperThatStopsIsTheViewsCloseAndOneThatCannotStartIsAPageError)
{
    int closes = 0;
    Services::DesktopWebView view(helper.string());
    view.SetEvents({nullptr, nullptr,
                    [&]
                    {
                        ++closes;
                        return true;
                    }});
    view.EvaluateJavaScript("crash", "", {});
    ASSERT_TRUE(PollUntil(view, [&] { return closes > 0; }));
    view.Poll();
    EXPECT_EQ(closes, 1);
    view.Load("https://pages.example/");  // after the end: dropped, and nothing breaks

    Engine::LogCapture capture;
    int errors = 0;
    std::string error;
    Services::DesktopWebView missing((folder.Path() / "absent").string());
    missing.SetEvents({nullptr,
                       [&](int, const std::string& message)
                       {
                           ++errors;
                           error = message;
                       },
                       nullptr});
    missing.Poll();
    missing.Poll();
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "absent"));
}

TEST_F(DesktopWebViewTest, WithoutTheHelperThePageOpensInTheSystemBrowser)
{
    Services::UrlOpener::GetRecorder().Clear();
    Services::DesktopWebViewFactory factory((folder.Path() / "absent").string());
    auto view = factory.Create();
    ASSERT_NE(dynamic_cast<Services::BrowserWebView*>(view.get()), nullptr);
    Engine::LogCapture capture;
    view->Load("https://pages.example/feedback");
    EXPECT_EQ(Services::UrlOpener::GetRecorder().GetOpenedUrls(),
              std::vector<std::string>{"https://pages.example/feedback"});
    EXPECT_TRUE(capture.Contains("system browser"));
    std::string code;
    view->EvaluateJavaScript("cb();", "", [&](const std::string& c, const std::string&) { code = c; });
    EXPECT_EQ(code, "1");
    EXPECT_NE(dynamic_cast<Services::DesktopWebView*>(
                  Services::DesktopWebViewFactory(helper.string()).Create().get()),
              nullptr);
}
}  // namespace
