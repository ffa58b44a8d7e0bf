// DesktopUrlOpener: shows web addresses in the desktop's browser by starting "xdg-open" with
// the address as its one argument (an argument vector searched on PATH, never a shell, so no
// address can run a command). Refuses anything that is not an http(s) address. The child is
// reaped in the background; the game never waits for the browser. Depends on IUrlOpener and
// the POSIX spawn interface.
#pragma once

#include <string>

#include "platform/services/IUrlOpener.h"

namespace Services
{

class DesktopUrlOpener final : public IUrlOpener
{
public:
    // `program` is looked up on PATH; tests may name a harmless stand-in.
    explicit DesktopUrlOpener(std::string program = "xdg-open");

    bool OpenURL(const std::string& url) override;

private:
    std::string m_Program;
};

}  // namespace Services
