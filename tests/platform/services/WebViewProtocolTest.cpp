// The page's message addresses and the address parts the web view's trust check compares.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/WebViewProtocol.h"

using Services::WebViewProtocol::OriginOf;
using Services::WebViewProtocol::ParseMessageUrl;
using Services::WebViewProtocol::ParseUrl;

namespace
{
using Args = std::vector<std::pair<std::string, std::string>>;

TEST(WebViewProtocolMessages, TheHostIsThePathAndTheQueryTheDecodedArgumentsInOrder)
{
    struct Case
    {
        const char* url;
        // Empty when the address is not a message: another scheme, or no host to serve as the
        // path.
        std::optional<std::pair<std::string, Args>> message;
    };
    // The scheme matches in any letter case but only as a whole, so "mirovax" is refused. In
    // "loading?ishide&&x=%zz" a name without "=" gets an empty value, the empty piece between the
    // two "&" is skipped, and "%zz" stays as written because it is no hex escape. A slash after
    // the host and a "#" part are dropped.
    const Case cases[] = {
        {"mirova://close", std::pair<std::string, Args>{"close", {}}},
        {"MIROVA://toast?text=Hello%20there+friend",
         std::pair<std::string, Args>{"toast", {{"text", "Hello there friend"}}}},
        {"mirova://event_record?path=web_x&dic=%7B%22a%22%3A%221%22%7D",
         std::pair<std::string, Args>{"event_record", {{"path", "web_x"}, {"dic", R"({"a":"1"})"}}}},
        {"mirova://getUserInfo/?callbackId=cb#ignored",
         std::pair<std::string, Args>{"getUserInfo", {{"callbackId", "cb"}}}},
        {"mirova://loading?ishide&&x=%zz",
         std::pair<std::string, Args>{"loading", {{"ishide", ""}, {"x", "%zz"}}}},
        {"https://example.com/close", std::nullopt},
        {"mirova://", std::nullopt},
        {"mirova://?text=x", std::nullopt},
        {"mirovax://close", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        const auto message = ParseMessageUrl(c.url);
        // Both sides must agree on whether there is a message before either is read; the refused
        // addresses stop at the continue below.
        ASSERT_EQ(message.has_value(), c.message.has_value());
        if (!message)
            continue;
        // Only the scheme ignores letter case; the path keeps its own, as in "getUserInfo".
        EXPECT_EQ(message->path, c.message->first);
        EXPECT_EQ(message->args, c.message->second);
    }
}

TEST(WebViewProtocolAddresses, TheHostIsWhatABrowserConnectsTo)
{
    struct Case
    {
        const char* url;
        const char* host;  // null: does not parse
        const char* origin;
    };
    const Case cases[] = {
        {"https://Support.Mirova.Example/feedback?x=1", "support.mirova.example",
         "https://support.mirova.example"},
        {"http://127.0.0.1:8080/page.html", "127.0.0.1", "http://127.0.0.1:8080"},
        {"https://support.mirova.example@evil.example/", "evil.example", "https://evil.example"},
        {"https://evil.example\\@support.mirova.example/", "evil.example", "https://evil.example"},
        {"https://evil.example#@support.mirova.example", "evil.example", "https://evil.example"},
        {"https://[::1]:8443/", "[::1]", "https://[::1]:8443"},
        {"https://support%2emirova.example/", nullptr, ""},
        {"https://host:80x/", nullptr, ""},
        {"https:///path", nullptr, ""},
        {"support.mirova.example/feedback", nullptr, ""},
        {"", nullptr, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        const auto parts = ParseUrl(c.url);
        ASSERT_EQ(parts.has_value(), c.host != nullptr);
        if (parts)
        {
            EXPECT_EQ(parts->host, c.host);
        }
        // OriginOf parses the address by itself and answers an empty string where ParseUrl fails.
        // The port appears only when the address spells it out, and the host is in lower case.
        EXPECT_EQ(OriginOf(c.url), c.origin);
    }
}
}  // namespace
