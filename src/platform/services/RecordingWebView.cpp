// RecordingWebView: a view that records, and the maker that keeps the newest one.
#include "platform/services/RecordingWebView.h"

#include "platform/services/WebViews.h"

namespace Services
{
namespace
{
IWebViewFactory* g_Installed = nullptr;
}  // namespace

IWebViewFactory& WebViews::Get()
{
    return g_Installed ? *g_Installed : GetRecorder();
}

void WebViews::Install(IWebViewFactory* factory)
{
    // The factory is not owned here; null makes Get fall back to the recorder.
    g_Installed = factory;
}

RecordingWebViewFactory& WebViews::GetRecorder()
{
    static RecordingWebViewFactory recorder;
    return recorder;
}

RecordingWebView::RecordingWebView(RecordingWebViewFactory* factory) : m_Factory(factory) {}

RecordingWebView::~RecordingWebView()
{
    // Only the newest view clears the pointer: when an older one dies after a newer was made,
    // Current still answers the newer.
    if (m_Factory && m_Factory->m_Current == this)
        m_Factory->m_Current = nullptr;
}

void RecordingWebView::Load(const std::string& url)
{
    loads.push_back(url);
    m_Url = url;
}

void RecordingWebView::EvaluateJavaScript(const std::string& script, const std::string& requiredOrigin,
                                          Completion completion)
{
    // Nothing is evaluated and the origin is not compared; the completion waits here until
    // AnswerScript runs it.
    evaluations.push_back({script, requiredOrigin, std::move(completion)});
}

void RecordingWebView::Poll()
{
    // Each event is taken before it runs: a handler may inject more (they wait for the next Poll)
    // or stop caring about this view.
    std::deque<std::function<void()>> batch;
    batch.swap(m_Pending);
    for (auto& event : batch)
        event();
}

void RecordingWebView::InjectMessage(WebViewMessage message)
{
    // The handler is looked up when the event runs, so one set after the injection still gets the
    // message; with none set, the message is dropped.
    m_Pending.push_back(
        [this, message = std::move(message)]
        {
            if (m_Events.onMessage)
                m_Events.onMessage(message);
        });
}

void RecordingWebView::InjectPageError(int code, std::string message)
{
    m_Pending.push_back(
        [this, code, message = std::move(message)]
        {
            if (m_Events.onPageError)
                m_Events.onPageError(code, message);
        });
}

void RecordingWebView::InjectShouldClose()
{
    m_Pending.push_back(
        [this]
        {
            // Without a handler the answer counts as true.
            const bool answer = m_Events.onShouldClose ? m_Events.onShouldClose() : true;
            if (m_Factory)
                m_Factory->m_LastShouldClose = answer;
        });
}

bool RecordingWebView::AnswerScript(const std::string& resultCode, const std::string& data)
{
    if (m_Answered >= evaluations.size())
        return false;
    // Answered entries stay in the list and the index marks the oldest unanswered one: with three
    // scripts and two answered it is 2, so evaluations[2] comes next. An entry without a
    // completion still uses up an answer.
    Evaluation& evaluation = evaluations[m_Answered++];
    if (evaluation.completion)
        evaluation.completion(resultCode, data);
    return true;
}

std::unique_ptr<IWebView> RecordingWebViewFactory::Create()
{
    // The caller owns the view and the factory keeps a plain pointer to it, which the view's
    // destructor clears through the factory pointer passed here; the factory must therefore
    // outlive its views.
    auto view = std::make_unique<RecordingWebView>(this);
    m_Current = view.get();
    ++m_Created;
    return view;
}

}  // namespace Services
