// WebViewController: the page's message protocol over the platform view.
#include "web/WebViewController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "analytics/NativeSample.h"
#include "analytics/Tarnel.h"
#include "gameplay/InputManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/framework/Language.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/services/UrlOpener.h"
#include "platform/services/WebViewProtocol.h"
#include "platform/services/WebViews.h"
#include "shell/Constant.h"
#include "shell/GameEntry.h"
#include "state/UserPrefs.h"

namespace Mirova
{
namespace
{
// Runs one platform web view and answers the messages its page sends. openWebView wires the view's
// events to the controller before it loads the page; messages then reach HandleMessage, which
// picks an action by path, and replies go back as scripts through Evaluate. A closed view moves
// from uniWeb to m_Retired, and Update destroys it after polling. The host settings are one static
// object shared by the whole process, so SetHosts has to run before a page asks for the identity
// answer: with an empty trusted list no https page gets it.
struct HostSettings
{
    std::string serviceHost;
    // Lower case, without empty or repeated entries, because SetHosts is the one writer.
    std::vector<std::string> trustedHosts;
    bool trustLoopbackHttp = false;
};

// Built on first use, so callers do not depend on the order in which static objects are
// initialised.
HostSettings& Hosts()
{
    static HostSettings settings;
    return settings;
}

// Takes a copy and returns it without dots: "1.2.3" becomes "123".
std::string WithoutDots(std::string text)
{
    std::erase(text, '.');
    return text;
}

// Page-supplied text in a log line.
std::string Shown(std::string_view text)
{
    return Services::UrlOpener::Printable(text);
}

bool IsIdentifierStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}
}  // namespace

void WebViewController::SetHosts(std::string serviceHost, std::vector<std::string> trustedHosts)
{
    std::vector<std::string> hosts;
    for (std::string& host : trustedHosts)
    {
        // The lambda takes unsigned char because std::tolower is undefined for negative values,
        // which a plain char above 127 can be.
        std::transform(host.begin(), host.end(), host.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Compared after lowering, so "A.example" and "a.example" leave one entry.
        if (!host.empty() && std::find(hosts.begin(), hosts.end(), host) == hosts.end())
            hosts.push_back(std::move(host));
    }
    // Both settings are replaced as a whole; a second call does not add to the earlier list.
    Hosts().serviceHost = std::move(serviceHost);
    Hosts().trustedHosts = std::move(hosts);
}

const std::string& WebViewController::GetServiceHost()
{
    return Hosts().serviceHost;
}

const std::vector<std::string>& WebViewController::GetTrustedHosts()
{
    return Hosts().trustedHosts;
}

void WebViewController::SetTrustLoopbackHttp(bool trust)
{
    Hosts().trustLoopbackHttp = trust;
}

// Refuses unless a rule accepts: the address must parse, then be either loopback http with the
// test switch on or https on a listed host.
bool WebViewController::IsTrustedPage(std::string_view url)
{
    const auto parts = Services::WebViewProtocol::ParseUrl(url);
    if (!parts)
        return false;
    // Decided here by the switch alone; http on another host, "localhost" included, falls to the
    // https check below and is refused.
    if (parts->scheme == "http" && parts->host == "127.0.0.1")
        return Hosts().trustLoopbackHttp;
    if (parts->scheme != "https")
        return false;
    const auto& trusted = Hosts().trustedHosts;
    return std::find(trusted.begin(), trusted.end(), parts->host) != trusted.end();
}

bool WebViewController::IsCallbackName(std::string_view name)
{
    if (name.empty() || name.size() > 128)
        return false;
    // True while the next character would begin a name part. "app.cb_1" ends with it false and
    // passes; "app." ends with it true and fails.
    bool atStart = true;
    for (const char c : name)
    {
        if (c == '.')
        {
            // A dot needs a finished part before it, which refuses ".a" and "a..b".
            if (atStart)
                return false;
            atStart = true;
            continue;
        }
        // Digits count only after a part's first character: "cb1" passes, "1cb" does not.
        if (!(IsIdentifierStart(c) || (!atStart && c >= '0' && c <= '9')))
            return false;
        atStart = false;
    }
    return !atStart;
}

void WebViewController::openWebView(const std::string& url, const std::string& sou)
{
    if (!Engine::Application::IsInternetReachable())
    {
        // Left in place, the callback would run at the close of some later page.
        onCloseWebView = nullptr;
        NativeSample::showNativeToast(kNoNetworkToast);
        return;
    }
    // One view at a time: a page still shown goes without notification.
    hideWebView();
    // The old page's Escape listener goes too; the new view gets its own only once a page is
    // loaded.
    UnsubscribeEscape();
    std::unique_ptr<Services::IWebView> view = Services::WebViews::Get().Create();
    if (!view)
    {
        Engine::Log::Error("WebViewController: the platform made no web view; '" + Shown(url) +
                           "' is not shown.");
        return;
    }
    view->SetLoadingSpinner(true);
    // Kept for comparing identity only. The address stays the same when ownership moves to uniWeb,
    // so the handlers can tell whether their view is still the shown one.
    Services::IWebView* raw = view.get();
    // Events of a view that is no longer the shown one (closed in the same delivery) are dropped.
    Services::IWebView::Events events;
    events.onMessage = [this, raw](const Services::WebViewMessage& message)
    {
        if (uniWeb.get() == raw)
            HandleMessage(message);
    };
    events.onPageError = [this, raw](int code, const std::string& message)
    {
        if (uniWeb.get() == raw)
            OnPageError(code, message);
    };
    events.onShouldClose = [this, raw]
    {
        // The view's own close (its window's button) counts as a close through the controller,
        // so the opener hears of it.
        if (uniWeb.get() == raw)
            OnClose();
        return true;
    };
    // Set before Load, so that events raised by loading find their handlers.
    view->SetEvents(std::move(events));
    view->SetFullScreen();
    source = sou;
    // Must precede Load: until uniWeb holds this view, its handlers drop what they receive.
    uniWeb = std::move(view);
    uniWeb->SetToolbarShown(false);
    if (url.empty())
        return;
    uniWeb->Load(url);
    uniWeb->Show();
    SubscribeEscape();
}

void WebViewController::OnClose()
{
    if (onCloseWebView)
    {
        // A copy, because the callback may assign onCloseWebView, and a std::function must not be
        // replaced while it runs.
        const std::function<void()> notify = onCloseWebView;
        notify();
    }
    hideWebView();
    onCloseWebView = nullptr;
    UnsubscribeEscape();
}

// Leaves uniWeb null, so IsOpen turns false and later events of this view are dropped. The Escape
// listener and onCloseWebView are left to the caller.
void WebViewController::hideWebView()
{
    if (!uniWeb)
        return;
    uniWeb->Hide();
    // The view may be delivering the event that closes it: it goes after the delivery.
    m_Retired.push_back(std::move(uniWeb));
}

void WebViewController::OnPageError(int code, const std::string& message)
{
    Engine::Log::Warning("WebViewController: page error " + std::to_string(code) + ": " + Shown(message));
    // The message is still read below; the view that delivered it is retired here, not destroyed.
    // onCloseWebView is not called on this path.
    hideWebView();
    UnsubscribeEscape();
    NativeSample::showNativeToast(message);
}

void WebViewController::HandleMessage(const Services::WebViewMessage& message)
{
    const std::string& path = message.path;
    if (path == "close")
        OnClose();
    else if (path == "loading")
    {
        // Just the exact text "true" hides the indicator; other values show it.
        if (message.Arg("ishide") == "true")
            NativeSample::dismissNativeLoading();
        else
            NativeSample::showNativeLoading();
    }
    else if (path == "toast")
    {
        const std::string text = message.Arg("text");
        NativeSample::showNativeToast(text);
        Engine::Log::Info("WebViewController: toast " + Shown(text));
    }
    else if (path == "showRewardAd")
    {
        // Accepted: pages may offer a rewarded ad, which this game does not give from a page.
    }
    else if (path == "event_record")
        RecordEvent(message);
    else if (path == "getUserInfo" || path == "getRedeemInfo")
        AnswerIdentity(message);
    else if (path == "getABTest")
        Evaluate(std::string(kABTestScript), {}, false);
    else
        Engine::Log::Info("WebViewController: ignored the page message '" + Shown(path) + "'");
}

// Sends the whole event or nothing: one unsuitable value in dic drops it. Without dic the event
// goes out with no parameters.
void WebViewController::RecordEvent(const Services::WebViewMessage& message)
{
    const std::string path = message.Arg("path");
    if (path.empty())
    {
        Engine::Log::Warning("WebViewController: event_record without a path; nothing is sent.");
        return;
    }
    Tarnel::TextMap params;
    const std::string dic = message.Arg("dic");
    if (!dic.empty())
    {
        // With exceptions off, bad JSON gives a discarded value. It is not an object, so it takes
        // the same refusal as an array.
        const nlohmann::json json = nlohmann::json::parse(dic, nullptr, false);
        bool ok = json.is_object();
        if (ok)
            for (const auto& [key, value] : json.items())
            {
                // Strings are taken raw, since dump would keep their quotes:
                // {"a":"x","b":2,"c":true} gives a=x, b=2, c=true.
                if (value.is_string())
                    params.emplace_back(key, value.get<std::string>());
                else if (value.is_number() || value.is_boolean())
                    params.emplace_back(key, value.dump());
                else
                    ok = false;
            }
        if (!ok)
        {
            Engine::Log::Warning("WebViewController: event_record '" + Shown(path) +
                                 "': dic is not a JSON object of texts; nothing is sent.");
            return;
        }
    }
    Tarnel::Tarnel::usage().record(path, Tarnel::ToUsageMap(params));
}

std::string WebViewController::BuildIdentityAnswer() const
{
    const Framework::Language language =
        GameEntry::Localization ? GameEntry::Localization->GetLanguage() : Framework::Language::Unspecified;
    // ordered_json keeps the order of insertion; the plain json type would sort the members by
    // name.
    nlohmann::ordered_json answer;
    answer["auth_token"] = "auth_token=" + Tarnel::Tarnel::usage().getToken();
    answer["server"] = Hosts().serviceHost;
    answer["version"] = WithoutDots(MIROVA_VERSION);
    answer["init_version"] = WithoutDots(UserPrefs::Store().GetString(Constant::Setting::ActivateVersion));
    answer["language"] = std::string(Framework::LanguageName(language));
    answer["device_id"] = Engine::Application::GetDeviceUniqueIdentifier();
    return answer.dump();
}

void WebViewController::AnswerIdentity(const Services::WebViewMessage& message)
{
    // HandleMessage is public and can be called while no view is open.
    if (!uniWeb)
        return;
    // Read once from the view, not from the message, so the trust check and the origin given to
    // Evaluate concern the same address.
    const std::string page = uniWeb->GetUrl();
    if (!IsTrustedPage(page))
    {
        // Logs scheme and host alone when the address parses, which keeps its path and query out
        // of the log.
        const auto parts = Services::WebViewProtocol::ParseUrl(page);
        Engine::Log::Warning("WebViewController: " + message.path + " from '" +
                             Shown(parts ? parts->scheme + "://" + parts->host : page) +
                             "', which is not a trusted https host; nothing is sent.");
        return;
    }
    const std::string callback = message.Arg("callbackId");
    if (!IsCallbackName(callback))
    {
        Engine::Log::Warning("WebViewController: " + message.path + ": callbackId '" + Shown(callback) +
                             "' is not a function name; nothing is sent.");
        return;
    }
    // The JSON text serves as the call's argument, as in onUser({...}); and the last argument
    // keeps the result's text out of the log.
    Evaluate(callback + "(" + BuildIdentityAnswer() + ");", Services::WebViewProtocol::OriginOf(page), true);
}

void WebViewController::Evaluate(const std::string& script, const std::string& requiredOrigin, bool secret)
{
    if (!uniWeb)
        return;
    // The identity callback's result may echo what it was given: only its size is logged.
    uniWeb->EvaluateJavaScript(
        script, requiredOrigin,
        [secret](const std::string& resultCode, const std::string& data)
        {
            if (resultCode != "0")
                Engine::Log::Warning("WebViewController: the page's script failed (code " +
                                     Shown(resultCode) + ")");
            else if (secret)
                Engine::Log::Info("success = (" + std::to_string(data.size()) + " bytes, not shown)");
            else
                Engine::Log::Info("success = " + Shown(data));
        });
}

void WebViewController::SubscribeEscape()
{
    // A second listener would run OnClose twice for one key press.
    if (m_EscapeSubscribed)
        return;
    // Without an InputManager the flag stays false, and the next page opened tries again.
    if (InputManager* input = InputManager::Instance())
    {
        input->escapeClick.AddListener(Engine::Delegate<void()>::Bind(this, &WebViewController::OnClose));
        m_EscapeSubscribed = true;
    }
}

void WebViewController::UnsubscribeEscape()
{
    if (!m_EscapeSubscribed)
        return;
    m_EscapeSubscribed = false;
    // If the InputManager has gone, its listener list went with it. Otherwise a new Bind of the
    // same object and method identifies the listener to remove.
    if (InputManager::HasInstance())
        InputManager::Instance()->escapeClick.RemoveListener(
            Engine::Delegate<void()>::Bind(this, &WebViewController::OnClose));
}

void WebViewController::Update()
{
    if (uniWeb)
    {
        // Poll may close the view; it stays alive (retired) until the delivery has ended.
        Services::IWebView* view = uniWeb.get();
        view->Poll();
    }
    // Also frees views retired outside Poll, such as one replaced by openWebView.
    m_Retired.clear();
}

void WebViewController::OnDestroy()
{
    // First, so that the InputManager keeps no delegate to a destroyed controller. The close
    // callback is not run here.
    UnsubscribeEscape();
    m_Retired.clear();
    uniWeb.reset();
}

}  // namespace Mirova
