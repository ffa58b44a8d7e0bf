// DesktopWebView: the desktop's in-app web view, a window of the helper program mirova-webview
// (an embedded browser engine), started with an argument vector (never a shell) and driven over
// one socket that is its stdin and stdout: the game writes one JSON command a line ("load",
// "show", "hide", "spinner", "eval", "close"), the helper answers one JSON event a line ("url"
// when a page commits, "message", "error", "eval", "should-close"). Reads never block the frame:
// Poll takes what has arrived. Where the helper is not built, DesktopWebViewFactory makes a
// BrowserWebView instead, which hands the page to the system browser (UrlOpener) and so has no
// messages and runs no scripts. Depends on IWebView, WebViewProtocol, UrlOpener and POSIX.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <string>

#include "platform/services/IWebView.h"

namespace Services
{

class DesktopWebView final : public IWebView
{
public:
    // Starts `helper`; on failure the view reports a page error at its first Poll.
    explicit DesktopWebView(const std::string& helper);
    // Tells the helper to close and lets it go (reaped away from the main loop).
    ~DesktopWebView() override;
    DesktopWebView(const DesktopWebView&) = delete;
    DesktopWebView& operator=(const DesktopWebView&) = delete;

    void SetEvents(Events events) override { m_Events = std::move(events); }
    void SetLoadingSpinner(bool shown) override;
    void SetFullScreen() override {}        // the helper's window is the view's whole screen
    void SetToolbarShown(bool) override {}  // the helper has no toolbar
    void Load(const std::string& url) override;
    void Show() override;
    void Hide() override;
    void EvaluateJavaScript(const std::string& script, const std::string& requiredOrigin,
                            Completion completion) override;
    std::string GetUrl() const override { return m_Url; }
    void Poll() override;

private:
    void Send(const std::string& line);
    void Flush();
    void HandleLine(const std::string& line);
    void Stop();

    int m_Socket = -1;
    pid_t m_Child = -1;
    std::string m_StartError;
    std::string m_In;
    std::string m_Out;
    bool m_Ended = false;
    Events m_Events;
    std::string m_Url;
    int m_NextEval = 1;
    std::map<int, Completion> m_Evaluations;
};

// The page in the system browser: Load opens it there (one log line); scripts fail with code "1".
class BrowserWebView final : public IWebView
{
public:
    void SetEvents(Events) override {}
    void SetLoadingSpinner(bool) override {}
    void SetFullScreen() override {}
    void SetToolbarShown(bool) override {}
    void Load(const std::string& url) override;
    void Show() override {}
    void Hide() override {}
    void EvaluateJavaScript(const std::string& script, const std::string& requiredOrigin,
                            Completion completion) override;
    std::string GetUrl() const override { return m_Url; }
    void Poll() override {}

private:
    std::string m_Url;
};

class DesktopWebViewFactory final : public IWebViewFactory
{
public:
    // `helper`: the path of mirova-webview; where it is not an executable file, views open pages in
    // the system browser.
    explicit DesktopWebViewFactory(std::string helper);
    std::unique_ptr<IWebView> Create() override;

private:
    std::string m_Helper;
};

}  // namespace Services
