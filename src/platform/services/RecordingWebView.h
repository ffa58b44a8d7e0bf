// RecordingWebView: the web view of the headless program and the tests. It shows nothing; it
// records what it was asked (loads, shows, hides, scripts with their required origin) and lets
// its driver play the page: navigate (SetPageUrl), send messages, fail, ask to close, answer a
// script. Injected events wait for the next Poll, as a real view's do. Depends on IWebView.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/IWebView.h"

namespace Services
{

class RecordingWebViewFactory;

class RecordingWebView final : public IWebView
{
public:
    struct Evaluation
    {
        std::string script;
        std::string requiredOrigin;
        Completion completion;
    };

    explicit RecordingWebView(RecordingWebViewFactory* factory = nullptr);
    ~RecordingWebView() override;

    void SetEvents(Events events) override { m_Events = std::move(events); }
    void SetLoadingSpinner(bool shown) override { spinner = shown; }
    void SetFullScreen() override { fullScreen = true; }
    void SetToolbarShown(bool shown) override { toolbarShown = shown; }
    void Load(const std::string& url) override;
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void EvaluateJavaScript(const std::string& script, const std::string& requiredOrigin,
                            Completion completion) override;
    std::string GetUrl() const override { return m_Url; }
    void Poll() override;

    // The page navigated to `url` (a redirect, a link) without the game asking.
    void SetPageUrl(std::string url) { m_Url = std::move(url); }
    void InjectMessage(WebViewMessage message);
    void InjectPageError(int code, std::string message);
    void InjectShouldClose();
    // Answers the oldest unanswered script with `resultCode` and `data` (false when none waits).
    bool AnswerScript(const std::string& resultCode, const std::string& data);

    std::vector<std::string> loads;
    std::vector<Evaluation> evaluations;
    bool spinner = false;
    bool fullScreen = false;
    bool toolbarShown = true;
    bool shown = false;

private:
    friend class RecordingWebViewFactory;

    RecordingWebViewFactory* m_Factory;
    Events m_Events;
    std::string m_Url;
    std::deque<std::function<void()>> m_Pending;
    std::size_t m_Answered = 0;
};

class RecordingWebViewFactory final : public IWebViewFactory
{
public:
    std::unique_ptr<IWebView> Create() override;
    // The newest view still alive; null when it was destroyed.
    RecordingWebView* Current() const { return m_Current; }
    // How many views were made.
    int Created() const { return m_Created; }
    // The owner's answer to the last should-close event of any of its views (unset before one);
    // kept here because a view that may close is usually gone once it has answered.
    std::optional<bool> LastShouldCloseAnswer() const { return m_LastShouldClose; }

private:
    friend class RecordingWebView;

    RecordingWebView* m_Current = nullptr;
    int m_Created = 0;
    std::optional<bool> m_LastShouldClose;
};

}  // namespace Services
