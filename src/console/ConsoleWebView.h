// The console's hold on the in-app web view: open a page, hand the page shown a message as if
// the page had sent it, switch the device's network off and on, and describe the view. Depends
// on WebViewController and the platform's web views.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Mirova::ConsoleWebView
{

// `webview`                          the state below
// `webview URL`                      WebViewController::openWebView(URL, ""), then the state
// `webview message PATH [NAME=VALUE…]` a page message (a word without '=' is a NAME with an empty
//                                    value), then the state
// `webview offline on|off`           the device without / with a network connection
// State: {"open", "url" (the page shown, null when none), "offline", "scripts" (the function each
// script the headless view evaluated calls, oldest first; never the script itself, which may hold
// the user token), "loading" (the native loading indicator), "toasts" (the native toasts so far)}.
bool Run(const std::vector<std::string>& args, nlohmann::json& result, std::string& error);

}  // namespace Mirova::ConsoleWebView
