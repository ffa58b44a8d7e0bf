// UrlOpener: the installed opener and the address rules every opener shares.
#include "platform/services/UrlOpener.h"

#include <algorithm>

#include "platform/services/IUrlOpener.h"
#include "platform/services/RecordingUrlOpener.h"

namespace Services
{
namespace
{
// Borrowed, never deleted here. Null means nothing is installed, and Get then answers the
// recorder.
IUrlOpener* g_Installed = nullptr;

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
    {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}
}  // namespace

RecordingUrlOpener& UrlOpener::GetRecorder()
{
    // Built on the first call and kept, so what it recorded survives an Install of another opener.
    static RecordingUrlOpener recorder;
    return recorder;
}

IUrlOpener& UrlOpener::Get()
{
    return g_Installed ? *g_Installed : GetRecorder();
}

void UrlOpener::Install(IUrlOpener* opener)
{
    g_Installed = opener;
}

bool UrlOpener::OpenURL(const std::string& url)
{
    return Get().OpenURL(url);
}

bool UrlOpener::IsWebAddress(std::string_view url)
{
    if (url.size() > kMaxLength)
        return false;
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
        return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c)
                        {
                            // Where char is signed, a UTF-8 byte such as 0xC3 would compare as
                            // negative and pass for a control character without this cast.
                            const auto byte = static_cast<unsigned char>(c);
                            return byte <= 0x20 || byte == 0x7f;
                        });
}

std::string UrlOpener::Printable(std::string_view text)
{
    constexpr std::size_t kShown = 200;
    std::string shown(text.substr(0, kShown));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    // Judged on the full text: 200 bytes are shown whole, 201 become 200 and the dots.
    if (text.size() > kShown)
        shown += "...";
    return shown;
}

std::string UrlOpener::RefusalMessage(std::string_view who, std::string_view url)
{
    // Printable keeps a line break inside the address from splitting the log line.
    return std::string(who) + ": refused to open '" + Printable(url) +
           "': only http and https addresses are opened.";
}

}  // namespace Services
