/*
 * Runs the webview command: the first word selects the action, and every action that succeeds ends
 * in Describe, so the caller sees the state after it. A first word that is neither "offline" nor
 * "message" is taken as a URL if it stands alone. Opening a URL may create the web view
 * controller; a message or a plain look uses only one that exists. The page, the network switch,
 * the recorded scripts and the native toasts all live in other services, and nothing is stored
 * here.
 */
#include "console/ConsoleWebView.h"

#include <nlohmann/json.hpp>

#include "analytics/NativeSample.h"
#include "platform/engine/Application.h"
#include "platform/services/RecordingWebView.h"
#include "platform/services/WebViews.h"
#include "web/WebViewController.h"

namespace Mirova::ConsoleWebView
{
namespace
{
void Describe(nlohmann::json& result)
{
    // Instance() would create the controller; looking must not.
    WebViewController* controller =
        WebViewController::HasInstance() ? WebViewController::Instance() : nullptr;
    // Null both without a controller and with one that has no view open; "open" is false and "url"
    // null in either case.
    const Services::IWebView* view = controller ? controller->uniWeb.get() : nullptr;
    result = nlohmann::json::object();
    result["open"] = view != nullptr;
    result["url"] = view ? nlohmann::json(view->GetUrl()) : nlohmann::json(nullptr);
    result["offline"] = !Engine::Application::IsInternetReachable();
    nlohmann::json scripts = nlohmann::json::array();
    const Services::RecordingWebView* recorded = Services::WebViews::GetRecorder().Current();
    // The recorder's view may not be the one the controller holds, so its scripts are listed only
    // when the two are the same object. Each is cut at its first parenthesis: "show(1, 2)" is
    // listed as "show".
    if (recorded && recorded == view)
        for (const auto& evaluation : recorded->evaluations)
            scripts.push_back(evaluation.script.substr(0, evaluation.script.find('(')));
    result["scripts"] = std::move(scripts);
    result["loading"] = NativeSample::IsNativeLoadingShown();
    result["toasts"] = NativeSample::GetShownNativeToasts();
}
}  // namespace

bool Run(const std::vector<std::string>& args, nlohmann::json& result, std::string& error)
{
    constexpr const char* kUsage =
        "webview takes: webview, webview URL, webview message PATH [NAME=VALUE...] or webview offline on|off";
    if (args.empty())
    {
        Describe(result);
        return true;
    }
    if (args[0] == "offline")
    {
        if (args.size() != 2 || (args[1] != "on" && args[1] != "off"))
        {
            error = kUsage;
            return false;
        }
        // The command names the offline state and the call takes the opposite: "offline off" makes
        // the network reachable.
        Engine::Application::SetInternetReachable(args[1] == "off");
    }
    else if (args[0] == "message")
    {
        if (args.size() < 2)
        {
            error = kUsage;
            return false;
        }
        WebViewController* controller =
            WebViewController::HasInstance() ? WebViewController::Instance() : nullptr;
        // A message needs a page to come from, so it is refused before anything is built when no
        // view is open.
        if (!controller || !controller->uniWeb)
        {
            error = "no web view is open (webview URL opens one)";
            return false;
        }
        Services::WebViewMessage message;
        message.path = args[1];
        for (std::size_t i = 2; i < args.size(); ++i)
        {
            // Splits at the first '=' only, so "a=b=c" gives the name "a" and the value "b=c".
            const auto equals = args[i].find('=');
            message.args.emplace_back(args[i].substr(0, equals), equals == std::string::npos
                                                                     ? std::string()
                                                                     : args[i].substr(equals + 1));
        }
        controller->HandleMessage(message);
    }
    else if (args.size() == 1)
    {
        // Unlike the message branch, this may create the controller; null even so is reported as
        // no running world.
        WebViewController* controller = WebViewController::Instance();
        if (!controller)
        {
            error = "no world is running";
            return false;
        }
        controller->openWebView(args[0], "");
    }
    else
    {
        error = kUsage;
        return false;
    }
    Describe(result);
    return true;
}

}  // namespace Mirova::ConsoleWebView
