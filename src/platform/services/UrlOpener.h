// UrlOpener: where game code finds the platform's browser opener. Until a front end installs
// another, it is a process-wide RecordingUrlOpener, so the headless program and the tests never
// start a browser; the desktop front end installs a DesktopUrlOpener at start-up:
//
//     static Services::DesktopUrlOpener browser;
//     Services::UrlOpener::Install(&browser);
//
// Depends on IUrlOpener and RecordingUrlOpener.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Services
{

class IUrlOpener;
class RecordingUrlOpener;

class UrlOpener
{
public:
    // The installed opener (the recording one when none is).
    static IUrlOpener& Get();
    // Null restores the recording one. The opener must outlive its use.
    static void Install(IUrlOpener* opener);
    // The default opener, installed or not (tests read what it was asked to open).
    static RecordingUrlOpener& GetRecorder();

    // Opens `url` through the installed opener.
    static bool OpenURL(const std::string& url);

    // An address a browser may be handed: "http://" or "https://" (any letter case) with a
    // non-empty host part, at most kMaxLength bytes, no spaces and no control characters.
    static bool IsWebAddress(std::string_view url);
    static constexpr std::size_t kMaxLength = 2048;
    // The log line of a refused address: `who`, then the address as Printable shows it.
    static std::string RefusalMessage(std::string_view who, std::string_view url);
    // Outside text fit for a log line: control characters shown as "?", cut to 200 bytes ("..."
    // marks a cut).
    static std::string Printable(std::string_view text);
};

}  // namespace Services
