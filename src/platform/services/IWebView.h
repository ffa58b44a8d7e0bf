// The platform's in-app web view: one page shown over the game, talking with it through a message
// scheme (the page navigates to "mirova://PATH?NAME=VALUE&..."; the view refuses that navigation
// and reports the message instead) and through scripts the game evaluates in the page.
// Implementations: DesktopWebView (a helper process with an embedded browser engine) and
// RecordingWebView (headless and tests: records what it was asked, the test injects events).
// Game code reaches the installed maker through WebViews. Standard library only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Services
{

// One message of the page: its path (the host part of the message address) and its arguments in
// the order the query held them, percent-decoded.
struct WebViewMessage
{
    std::string path;
    std::vector<std::pair<std::string, std::string>> args;

    // The first argument named `name`; empty when there is none.
    std::string Arg(std::string_view name) const;
    bool HasArg(std::string_view name) const;
};

class IWebView
{
public:
    // A script's outcome: "0" and its result as text, or another code and what went wrong.
    using Completion = std::function<void(const std::string& resultCode, const std::string& data)>;

    struct Events
    {
        std::function<void(const WebViewMessage&)> onMessage;
        std::function<void(int code, const std::string& message)> onPageError;
        // The page or the user asks the view to close (its window's close button); answering true
        // lets it go. The view does not close by itself: the owner destroys it.
        std::function<bool()> onShouldClose;
    };

    virtual ~IWebView() = default;

    // Events are delivered on the main loop, from Poll, never from inside another call.
    virtual void SetEvents(Events events) = 0;
    // The spinner shown while a page loads; the frame (whole screen); the toolbar.
    virtual void SetLoadingSpinner(bool shown) = 0;
    virtual void SetFullScreen() = 0;
    virtual void SetToolbarShown(bool shown) = 0;
    // Loads `url` unchanged (no re-encoding).
    virtual void Load(const std::string& url) = 0;
    // Shows or hides the view at once (no fade, no edge animation).
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Evaluates `script` in the page. A non-empty `requiredOrigin` ("https://host[:port]") makes
    // the view refuse (code "1") when the page shown at evaluation time has another origin, so a
    // navigation racing the request cannot receive a script meant for the page before it.
    virtual void EvaluateJavaScript(const std::string& script, const std::string& requiredOrigin,
                                    Completion completion) = 0;
    // The address of the page shown now (after redirects); the loaded one until the view knows
    // better; empty before a load.
    virtual std::string GetUrl() const = 0;
    // Delivers the events that arrived since the last call; called once a frame by the owner.
    virtual void Poll() = 0;
};

// Makes views; the installed one (see WebViews) is the game's.
class IWebViewFactory
{
public:
    virtual ~IWebViewFactory() = default;
    // Null when no view can be made (the caller logs and falls back).
    virtual std::unique_ptr<IWebView> Create() = 0;
};

}  // namespace Services
