// DesktopUrlOpener: posix_spawnp of the opener program, reaped by a detached thread.
#include "platform/services/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/services/UrlOpener.h"

extern char** environ;

namespace Services
{

DesktopUrlOpener::DesktopUrlOpener(std::string program) : m_Program(std::move(program)) {}

bool DesktopUrlOpener::OpenURL(const std::string& url)
{
    if (!UrlOpener::IsWebAddress(url))
    {
        Engine::Log::Warning(UrlOpener::RefusalMessage("DesktopUrlOpener", url));
        return false;
    }
    // posix_spawn takes non-const strings; both live until the call returns.
    std::string program = m_Program;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0)
    {
        Engine::Log::Error("DesktopUrlOpener: cannot start '" + m_Program + "': " + std::strerror(error));
        return false;
    }
    // Some openers stay until the browser quits: wait for the child away from the main loop.
    std::thread(
        [pid]
        {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
            {
            }
        })
        .detach();
    Engine::Log::Info("DesktopUrlOpener: opening " + url);
    return true;
}

}  // namespace Services
