// The address rules shared by the game and the web view helper process: reading a message of the
// page's message scheme, and the parts of a web address the trust check compares (scheme, host,
// port, origin). Standard library only, so the helper process builds it without the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/IWebView.h"

namespace Services::WebViewProtocol
{

// The scheme of page messages: "mirova://close", "mirova://toast?text=Hi".
inline constexpr std::string_view kMessageScheme = "mirova";

// Whether `url` is an address of the message scheme (any letter case).
bool IsMessageUrl(std::string_view url);
// The message of a message-scheme address: the host part is the path; the query's NAME=VALUE
// pairs (split at '&', '+' as a space, %XX decoded) are the arguments in order; a fragment is
// dropped. None for another scheme or an empty path.
std::optional<WebViewMessage> ParseMessageUrl(std::string_view url);
// %XX decoded (a malformed escape is kept as written); '+' becomes a space when `plusIsSpace`.
std::string PercentDecode(std::string_view text, bool plusIsSpace);

struct UrlParts
{
    std::string scheme;  // lower case
    std::string host;    // lower case; IPv6 literals keep their brackets
    std::string port;    // as written; empty when none
};
// The scheme, host and port of an absolute "scheme://authority..." address (user information
// before the last '@' of the authority is skipped; '\' ends the authority as '/' does, as
// browsers read it). None when there is no authority, the host is empty, or the host or port
// holds a character a canonical address never has there (a '%', a space, a control character).
std::optional<UrlParts> ParseUrl(std::string_view url);
// "scheme://host[:port]" of `url`; empty when it does not parse.
std::string OriginOf(std::string_view url);

}  // namespace Services::WebViewProtocol
