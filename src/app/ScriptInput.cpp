/*
 * Reads a script through a raw descriptor so that waiting for input never holds up the caller's
 * frames. Each Poll first drains what is ready into m_Pending, then cuts the complete lines off
 * its front. A partial line stays there for the next call.
 */
#include "app/ScriptInput.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace MirovaApp
{

ScriptInput::~ScriptInput()
{
    if (m_OwnFd && m_Fd >= 0)
        ::close(m_Fd);
}

bool ScriptInput::Open(const std::string& script, std::string& error)
{
    if (script == "-")
    {
        m_Fd = STDIN_FILENO;
        return true;
    }
    m_Fd = ::open(script.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_Fd < 0)
    {
        error = "cannot read the script '" + script + "': " + std::strerror(errno);
        m_End = true;
        return false;
    }
    m_OwnFd = true;
    return true;
}

void ScriptInput::Poll(std::vector<std::string>& lines)
{
    char buffer[4096];
    while (!m_End && m_Fd >= 0)
    {
        pollfd ready{m_Fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, 0);
        if (polled < 0 && errno == EINTR)
            continue;
        // A hang-up or error counts as ready too, so that the read below meets it and sets m_End.
        if (polled <= 0 || (ready.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0)
            break;  // nothing to read now
        const ssize_t got = ::read(m_Fd, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            m_End = true;  // the end, or an input that cannot be read
        else
            m_Pending.append(buffer, static_cast<std::size_t>(got));
    }
    std::size_t start = 0;
    for (std::size_t end; (end = m_Pending.find('\n', start)) != std::string::npos; start = end + 1)
    {
        std::size_t length = end - start;
        // Drops the '\r' of a CRLF ending: "quit\r\n" gives "quit".
        if (length > 0 && m_Pending[end - 1] == '\r')
            --length;
        lines.emplace_back(m_Pending, start, length);
    }
    m_Pending.erase(0, start);
    // No line end can follow any more, so the rest counts as a line.
    if (m_End && !m_Pending.empty())
    {
        lines.push_back(std::move(m_Pending));
        m_Pending.clear();
    }
}

}  // namespace MirovaApp
