// WebViewProtocol: message addresses and the parts of web addresses.
#include "platform/services/WebViewProtocol.h"

#include <algorithm>

namespace Services
{

// The first of several arguments with the same name wins. A missing argument and an empty one both
// give empty text; HasArg tells them apart.
std::string WebViewMessage::Arg(std::string_view name) const
{
    for (const auto& [key, value] : args)
        if (key == name)
            return value;
    return {};
}

bool WebViewMessage::HasArg(std::string_view name) const
{
    return std::any_of(args.begin(), args.end(), [name](const auto& arg) { return arg.first == name; });
}

namespace WebViewProtocol
{
namespace
{
// Folds ASCII letters only, whatever the locale, so schemes and hosts compare the same on every
// machine.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ToLower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

// Answers -1 for a character that is no hex digit, which lets PercentDecode keep a malformed
// escape instead of decoding garbage.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The text after "scheme:" and the scheme itself, lower case; false without a scheme.
bool SplitScheme(std::string_view url, std::string& scheme, std::string_view& rest)
{
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    for (std::size_t i = 0; i < colon; ++i)
    {
        const char c = url[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        // Digits, '+', '-' and '.' count only after a leading letter: "h2:x" has a scheme, "2h:x"
        // has none. A slash before the colon, as in "/a:b", also means there is no scheme.
        if (!letter && !(i > 0 && other))
            return false;
    }
    scheme = ToLower(url.substr(0, colon));
    rest = url.substr(colon + 1);
    return true;
}

// '%' is refused because ParseUrl does not decode the host, so an escaped spelling would differ
// from the plain one in a comparison. Bytes from 0x80 up pass.
bool IsCleanHostChar(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f && c != '%';
}
}  // namespace

std::string PercentDecode(std::string_view text, bool plusIsSpace)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        // Both hex digits must lie inside the text; a "%4" at the very end is copied as it stands.
        if (c == '%' && i + 2 < text.size())
        {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0)
            {
                // "%2F" gives 2 * 16 + 15 = 47, a '/'. The result is not read again, so "%2541"
                // becomes "%41" and not "A".
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += plusIsSpace && c == '+' ? ' ' : c;
    }
    return out;
}

// Looks at the scheme alone: "mirova:" passes here, while ParseMessageUrl answers none for it
// because its path is empty.
bool IsMessageUrl(std::string_view url)
{
    std::string scheme;
    std::string_view rest;
    return SplitScheme(url, scheme, rest) && scheme == kMessageScheme;
}

std::optional<WebViewMessage> ParseMessageUrl(std::string_view url)
{
    std::string scheme;
    std::string_view rest;
    if (!SplitScheme(url, scheme, rest) || scheme != kMessageScheme)
        return std::nullopt;
    if (rest.starts_with("//"))
        rest.remove_prefix(2);
    // The fragment goes first, so a '?' behind the '#' does not start a query.
    rest = rest.substr(0, rest.find('#'));
    const auto query = rest.find('?');
    std::string_view path = rest.substr(0, query);
    // "mirova://close/" names the same message as "mirova://close".
    while (!path.empty() && path.back() == '/')
        path.remove_suffix(1);
    WebViewMessage message;
    // Decoded only after the cuts, so an escaped '?', '#' or '/' stays part of the path.
    message.path = PercentDecode(path, false);
    if (message.path.empty())
        return std::nullopt;
    if (query == std::string_view::npos)
        return message;
    std::string_view pairs = rest.substr(query + 1);
    while (!pairs.empty())
    {
        const auto amp = pairs.find('&');
        const std::string_view pair = pairs.substr(0, amp);
        // Skips the empty pieces of "a=1&&b=2".
        if (!pair.empty())
        {
            // Split at the first '=' and before decoding: "a=b=c" has the value "b=c", and an
            // escaped '&' or '=' cannot break a pair. "flag" and "flag=" both give an empty value.
            const auto equals = pair.find('=');
            message.args.emplace_back(PercentDecode(pair.substr(0, equals), true),
                                      equals == std::string_view::npos
                                          ? std::string()
                                          : PercentDecode(pair.substr(equals + 1), true));
        }
        if (amp == std::string_view::npos)
            break;
        pairs.remove_prefix(amp + 1);
    }
    return message;
}

std::optional<UrlParts> ParseUrl(std::string_view url)
{
    UrlParts parts;
    std::string_view rest;
    if (!SplitScheme(url, parts.scheme, rest) || !rest.starts_with("//"))
        return std::nullopt;
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string_view host = authority;
    std::string_view port;
    // Brackets come before the colon search because an IPv6 literal holds colons itself:
    // "[::1]:8080" gives host "[::1]" and port "8080". After the bracket only a port or nothing
    // may follow.
    if (authority.starts_with('['))
    {
        const auto close = authority.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && after.front() != ':')
            return std::nullopt;
        port = after.empty() ? after : after.substr(1);
    }
    else if (const auto colon = authority.find(':'); colon != std::string_view::npos)
    {
        // Cut at the first colon, so "h:80:90" gets the port "80:90", which the digit check below
        // refuses.
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty() || !std::all_of(host.begin(), host.end(), IsCleanHostChar) ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    parts.host = ToLower(host);
    parts.port = std::string(port);
    return parts;
}

std::string OriginOf(std::string_view url)
{
    const auto parts = ParseUrl(url);
    if (!parts)
        return {};
    return parts->scheme + "://" + parts->host + (parts->port.empty() ? "" : ":" + parts->port);
}

}  // namespace WebViewProtocol
}  // namespace Services
