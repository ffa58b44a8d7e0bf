#include "support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace TestSupport
{

namespace
{
constexpr int kIoTimeoutMs = 5000;  // a stuck client gives up its connection, never the thread

sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int BoundPort(int socket)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

const char* Reason(int status)
{
    switch (status)
    {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}
}  // namespace

TestHttpServer::TestHttpServer()
{
    m_Listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(0);
    if (m_Listen < 0 || ::bind(m_Listen, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_Listen, 8) != 0 || ::pipe(m_Wake) != 0)
        throw std::runtime_error("TestHttpServer: cannot listen on a loopback port");
    m_Port = BoundPort(m_Listen);
    m_Thread = std::thread(&TestHttpServer::Run, this);
}

TestHttpServer::~TestHttpServer()
{
    const char stop = 's';
    [[maybe_unused]] const auto written = ::write(m_Wake[1], &stop, 1);
    m_Thread.join();
    ::close(m_Listen);
    ::close(m_Wake[0]);
    ::close(m_Wake[1]);
}

void TestHttpServer::Serve(const std::string& path, Answer answer)
{
    std::lock_guard lock(m_Mutex);
    m_Answers[path] = std::move(answer);
}

std::string TestHttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
}

int TestHttpServer::UnusedPort()
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(0);
    ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int port = BoundPort(s);
    ::close(s);
    return port;
}

void TestHttpServer::Run()
{
    for (;;)
    {
        pollfd fds[2] = {{m_Listen, POLLIN, 0}, {m_Wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents != 0)
            return;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        const int client = ::accept4(m_Listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        Handle(client);
        ::close(client);
    }
}

void TestHttpServer::Handle(int client)
{
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536)
    {
        pollfd fd{client, POLLIN, 0};
        if (::poll(&fd, 1, kIoTimeoutMs) <= 0)
            return;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const auto first = request.find(' ');
    const auto second = request.find(' ', first + 1);
    const std::string path = first == std::string::npos || second == std::string::npos
                                 ? ""
                                 : request.substr(first + 1, second - first - 1);
    Answer answer{404, "not found"};
    {
        std::lock_guard lock(m_Mutex);
        if (const auto it = m_Answers.find(path); it != m_Answers.end())
            answer = it->second;
    }
    const std::string response =
        "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(answer.body.size()) +
        "\r\nConnection: close\r\n\r\n" + answer.body;
    std::size_t sent = 0;
    while (sent < response.size())
    {
        const ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace TestSupport
