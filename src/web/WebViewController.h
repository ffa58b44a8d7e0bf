// WebViewController: shows one web page over the game and answers its messages (close, the
// loading indicator, toasts, analytics events, the identity request, the A/B query). The view
// itself comes from the platform (Services::WebViews); the device calls from NativeSample, the
// token and events from the publisher SDK wrapper, the back key from InputManager.
//
// The identity answer carries the user token: it goes only to a page whose address is https on a
// host exactly in the trusted list, and its script's result is never logged.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/services/IWebView.h"
#include "util/ComponentSingleton.h"

namespace Mirova
{

class WebViewController final : public Engine::Component, public ComponentSingleton<WebViewController>
{
    MIROVA_COMPONENT(WebViewController)

public:
    static constexpr std::string_view kNoNetworkToast = "Oops! There is no Internet connection.";
    static constexpr std::string_view kABTestScript = "getABTestCb(0);";

    // The build settings of the identity answer: the game service's host name and the hosts whose
    // https pages may receive it (compared exactly, kept in lower case, each once).
    static void SetHosts(std::string serviceHost, std::vector<std::string> trustedHosts);
    static const std::string& GetServiceHost();
    static const std::vector<std::string>& GetTrustedHosts();
    // Test runs only: also trust plain http pages on 127.0.0.1 (any port).
    static void SetTrustLoopbackHttp(bool trust);
    // Whether the page at `url` may receive the identity answer.
    static bool IsTrustedPage(std::string_view url);
    // A callback name the identity answer may call: dot-separated JavaScript identifiers
    // ("onUser", "app.cb_1"), at most 128 bytes, so the page cannot make the game run a script.
    static bool IsCallbackName(std::string_view name);

    // The view shown now, or none.
    std::unique_ptr<Services::IWebView> uniWeb;
    std::string source;
    std::function<void()> onCloseWebView;

    // Opens `url` in a new view (without network: the toast instead, and onCloseWebView is
    // forgotten). An empty url makes the view but loads and shows nothing.
    void openWebView(const std::string& url, const std::string& sou);
    // Closes through the controller: onCloseWebView, then the view goes.
    void OnClose();
    // Hides and destroys the view, if any, without notification.
    void hideWebView();

    // A message of the page shown now (the view's channel; the console injects them too).
    void HandleMessage(const Services::WebViewMessage& message);
    // The identity answer as sent: members in their fixed order.
    std::string BuildIdentityAnswer() const;

    bool IsOpen() const { return uniWeb != nullptr; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnPageError(int code, const std::string& message);
    void AnswerIdentity(const Services::WebViewMessage& message);
    void RecordEvent(const Services::WebViewMessage& message);
    void Evaluate(const std::string& script, const std::string& requiredOrigin, bool secret);
    void SubscribeEscape();
    void UnsubscribeEscape();

    // Views closed from inside their own event delivery; destroyed after it ends.
    std::vector<std::unique_ptr<Services::IWebView>> m_Retired;
    bool m_EscapeSubscribed = false;
};

}  // namespace Mirova
