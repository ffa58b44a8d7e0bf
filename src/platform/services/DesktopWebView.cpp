// DesktopWebView: the helper process over a socket pair, and the system-browser fallback.
#include "platform/services/DesktopWebView.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WebViewProtocol.h"

extern char** environ;

namespace Services
{
namespace
{
// A line from the helper longer than this is not an event of ours: the view stops.
constexpr std::size_t kMaxLine = 4 << 20;

// Collects the child's exit status so that no zombie stays behind. The wait may be long, hence the
// detached thread; it holds just the pid, so the view may be destroyed meanwhile.
void Reap(pid_t pid)
{
    std::thread(
        [pid]
        {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
            {
            }
        })
        .detach();
}
}  // namespace

// Gives the child one end of a socket pair and keeps the other. Failures are stored in
// m_StartError instead of reported, because no event handlers can be set before the constructor
// returns.
DesktopWebView::DesktopWebView(const std::string& helper)
{
    int fds[2];
    // Close-on-exec keeps both ends out of other programs the game starts. A stray copy of the
    // helper's end would hide the helper's death from recv in Poll.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
    {
        m_StartError = std::string("cannot make its socket: ") + std::strerror(errno);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicates on 0 and 1 lose close-on-exec; the originals close with the exec.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    // argv needs writable characters, so the path is copied.
    std::string program = helper;
    char* argv[] = {program.data(), nullptr};
    // The result is the error number itself, not errno. The path is taken as given, without a
    // search on PATH.
    const int error = posix_spawn(&m_Child, program.c_str(), &actions, nullptr, argv, environ);
    // The game's copy of the helper's end is closed on success and failure alike; left open, it
    // would keep recv from ever reporting the end of input.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (error != 0)
    {
        ::close(fds[0]);
        m_Child = -1;
        m_StartError = "cannot start '" + helper + "': " + std::strerror(error);
        return;
    }
    // Only the game's end becomes non-blocking; the helper's end keeps its blocking reads and
    // writes.
    m_Socket = fds[0];
    ::fcntl(m_Socket, F_SETFL, ::fcntl(m_Socket, F_GETFL) | O_NONBLOCK);
}

DesktopWebView::~DesktopWebView()
{
    // The close command has to go out before Stop, which shuts the socket.
    if (m_Socket >= 0 && !m_Ended)
    {
        Send(nlohmann::json{{"cmd", "close"}}.dump());
    }
    Stop();
}

// May run more than once, for example from Poll and then from the destructor: each handle is set
// to -1 when it is given up, and m_Ended turns later Sends into no-ops.
void DesktopWebView::Stop()
{
    if (m_Socket >= 0)
    {
        // The helper ends at the end of its input even if the close line did not fit.
        ::shutdown(m_Socket, SHUT_RDWR);
        ::close(m_Socket);
        m_Socket = -1;
    }
    if (m_Child > 0)
    {
        Reap(m_Child);
        m_Child = -1;
    }
    m_Ended = true;
}

void DesktopWebView::SetLoadingSpinner(bool shown)
{
    Send(nlohmann::json{{"cmd", "spinner"}, {"on", shown}}.dump());
}

void DesktopWebView::Load(const std::string& url)
{
    // Set at once so that GetUrl answers before the helper does; "url" and "message" events
    // replace it later.
    m_Url = url;
    Send(nlohmann::json{{"cmd", "load"}, {"url", url}}.dump());
}

void DesktopWebView::Show()
{
    Send(nlohmann::json{{"cmd", "show"}}.dump());
}

void DesktopWebView::Hide()
{
    Send(nlohmann::json{{"cmd", "hide"}}.dump());
}

void DesktopWebView::EvaluateJavaScript(const std::string& script, const std::string& requiredOrigin,
                                        Completion completion)
{
    // The id ties the helper's later "eval" answer to this completion, so answers may come in any
    // order. The first script gets id 1.
    const int id = m_NextEval++;
    m_Evaluations[id] = std::move(completion);
    // dump escapes line breaks inside the script, so the command stays one line of the protocol.
    Send(nlohmann::json{{"cmd", "eval"}, {"id", id}, {"origin", requiredOrigin}, {"script", script}}.dump());
}

void DesktopWebView::Send(const std::string& line)
{
    if (m_Socket < 0 || m_Ended)
        return;
    m_Out += line;
    m_Out += '\n';
    Flush();
}

void DesktopWebView::Flush()
{
    while (!m_Out.empty() && m_Socket >= 0)
    {
        // A helper that has died must give an error here; without MSG_NOSIGNAL the write would
        // raise SIGPIPE, which by default ends the game.
        const ssize_t sent = ::send(m_Socket, m_Out.data(), m_Out.size(), MSG_NOSIGNAL);
        if (sent > 0)
        {
            // A send may take just a part: of 100 waiting bytes with 60 accepted, the last 40 stay
            // for the next round.
            m_Out.erase(0, static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        // EAGAIN: the rest goes at the next Poll; another error shows as the end of input there.
        return;
    }
}

void DesktopWebView::Poll()
{
    // Start failures surface here, when the owner has had time to call SetEvents. Clearing the
    // text makes the report happen once.
    if (!m_StartError.empty())
    {
        const std::string why = std::move(m_StartError);
        m_StartError.clear();
        m_Ended = true;
        Engine::Log::Error("DesktopWebView: " + why);
        if (m_Events.onPageError)
            m_Events.onPageError(-1, "The web view cannot start.");
        return;
    }
    if (m_Socket < 0 || m_Ended)
        return;
    Flush();
    char buffer[8192];
    bool ended = false;
    // Reads until the socket has nothing more to give. A result of 0 is the helper's end of input,
    // and errors other than "would block" count as the end too.
    for (;;)
    {
        const ssize_t got = ::recv(m_Socket, buffer, sizeof buffer, 0);
        if (got > 0)
        {
            m_In.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    // Lines are taken before they are handled: a handler may close this view's owner.
    std::vector<std::string> lines;
    // An unfinished line stays in m_In: after "A\nB" has arrived, A is handled and B waits for its
    // newline.
    for (auto newline = m_In.find('\n'); newline != std::string::npos; newline = m_In.find('\n'))
    {
        lines.push_back(m_In.substr(0, newline));
        m_In.erase(0, newline + 1);
    }
    // Complete lines are already gone, so the limit of 4194304 bytes measures the unfinished tail
    // alone.
    if (m_In.size() > kMaxLine)
        ended = true;
    // Stopping first makes commands sent by the handlers below harmless no-ops, while lines that
    // arrived before the end are still handled.
    if (ended)
        Stop();
    for (const std::string& line : lines)
        HandleLine(line);
    // The handler's answer is ignored here, as there is no helper left to keep open.
    if (ended)
    {
        Engine::Log::Warning("DesktopWebView: the web view helper stopped.");
        if (m_Events.onShouldClose)
            m_Events.onShouldClose();
    }
}

void DesktopWebView::HandleLine(const std::string& line)
{
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    // The checks run in this order because looking up an absent key with [] on a constant object
    // is not allowed.
    if (!event.is_object() || !event.contains("event") || !event["event"].is_string())
        return;
    const std::string kind = event["event"].get<std::string>();
    // An absent member, or one that is not a text, reads as an empty text.
    auto text = [&event](const char* name)
    {
        const auto found = event.find(name);
        return found != event.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    if (kind == "url")
        m_Url = text("url");
    else if (kind == "message")
    {
        // The page that sent it is the one the trust check looks at.
        if (const std::string page = text("page"); !page.empty())
            m_Url = page;
        WebViewMessage message;
        // Of the args, ["a","1"] is kept and ["a",1] is skipped. Order and repeated names survive.
        // A message without a path is not passed on.
        message.path = text("path");
        if (const auto args = event.find("args"); args != event.end() && args->is_array())
            for (const auto& pair : *args)
                if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string())
                    message.args.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
        if (!message.path.empty() && m_Events.onMessage)
            m_Events.onMessage(message);
    }
    else if (kind == "error")
    {
        const auto code = event.find("code");
        if (m_Events.onPageError)
            m_Events.onPageError(code != event.end() && code->is_number_integer() ? code->get<int>() : -1,
                                 text("message"));
    }
    else if (kind == "eval")
    {
        const auto id = event.find("id");
        if (id == event.end() || !id->is_number_integer())
            return;
        const auto pending = m_Evaluations.find(id->get<int>());
        if (pending == m_Evaluations.end())
            return;
        // Taken out of the map before the call, so the completion may itself evaluate another
        // script, and a second answer with the same id finds nothing.
        Completion completion = std::move(pending->second);
        m_Evaluations.erase(pending);
        if (completion)
            completion(text("code"), text("data"));
    }
    else if (kind == "should-close")
    {
        // Without a handler the view agrees to close.
        const bool close = !m_Events.onShouldClose || m_Events.onShouldClose();
        if (close)
            Send(nlohmann::json{{"cmd", "close"}}.dump());
    }
}

void BrowserWebView::Load(const std::string& url)
{
    m_Url = url;
    Engine::Log::Info(
        "BrowserWebView: no in-app web view in this build; opening the page in the system browser");
    UrlOpener::OpenURL(url);
}

// Answers inside the call, unlike DesktopWebView, whose completions run from Poll.
void BrowserWebView::EvaluateJavaScript(const std::string&, const std::string&, Completion completion)
{
    if (completion)
        completion("1", "the page is in the system browser");
}

DesktopWebViewFactory::DesktopWebViewFactory(std::string helper) : m_Helper(std::move(helper)) {}

std::unique_ptr<IWebView> DesktopWebViewFactory::Create()
{
    // Tested on each Create. If the file is executable but fails to start, there is no fallback:
    // DesktopWebView reports the error at its first Poll.
    if (!m_Helper.empty() && ::access(m_Helper.c_str(), X_OK) == 0)
        return std::make_unique<DesktopWebView>(m_Helper);
    return std::make_unique<BrowserWebView>();
}

}  // namespace Services
