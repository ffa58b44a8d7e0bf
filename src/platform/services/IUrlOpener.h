// The platform service that shows a web address in the system browser. Implementations: the
// desktop one (DesktopUrlOpener, starts the desktop's opener program) and the recording one
// (RecordingUrlOpener, opens nothing) that the headless runner and tests use. Game code reaches
// the installed one through UrlOpener. Standard library only.
#pragma once

#include <string>

namespace Services
{

class IUrlOpener
{
public:
    virtual ~IUrlOpener() = default;

    // Shows `url` in the system browser. Only http and https addresses are opened (see
    // UrlOpener::IsWebAddress); anything else is refused and logged. Answers whether the
    // address was handed on (not whether a browser appeared).
    virtual bool OpenURL(const std::string& url) = 0;
};

}  // namespace Services
