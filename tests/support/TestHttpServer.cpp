/*
 * Runs a small blocking HTTP server for tests. The constructor binds and listens before it starts
 * the accept thread, so clients can connect as soon as it returns. The accept thread gives each
 * client a thread of its own, which reads one request, looks up its answer, sends it and closes
 * the socket. Answers, counters and flags are shared under one mutex, and one condition variable
 * announces changes of the open count, the release and the shutdown.
 */
#include "support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
    // The kernel picks the port when a socket is bound to port 0, so it has to be read back from
    // the socket.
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
    // Started last, because Run uses the listening socket and the wake pipe at once.
    m_Thread = std::thread(&TestHttpServer::Run, this);
}

TestHttpServer::~TestHttpServer()
{
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Changed.notify_all();
    const char stop = 's';
    // The accept thread sleeps in poll, where the condition variable cannot reach it; this byte
    // makes the pipe readable and ends Run.
    [[maybe_unused]] const auto written = ::write(m_Wake[1], &stop, 1);
    // Joined before the connections: once Run has returned nothing appends to m_Connections, so
    // the loop below needs no lock.
    m_Thread.join();
    for (std::thread& connection : m_Connections)
        connection.join();
    ::close(m_Listen);
    ::close(m_Wake[0]);
    ::close(m_Wake[1]);
}

void TestHttpServer::Serve(const std::string& path, Answer answer)
{
    std::lock_guard lock(m_Mutex);
    m_Answers[path] = std::move(answer);
}

void TestHttpServer::ServeOthers(Answer answer)
{
    std::lock_guard lock(m_Mutex);
    m_Others = std::move(answer);
}

void TestHttpServer::Release()
{
    {
        std::lock_guard lock(m_Mutex);
        m_Released = true;
    }
    m_Changed.notify_all();
}

int TestHttpServer::RequestCount(const std::string& target)
{
    std::lock_guard lock(m_Mutex);
    const auto it = m_Requests.find(target);
    return it == m_Requests.end() ? 0 : it->second;
}

int TestHttpServer::TotalRequests()
{
    std::lock_guard lock(m_Mutex);
    return m_Total;
}

int TestHttpServer::MaxOpenConnections()
{
    std::lock_guard lock(m_Mutex);
    return m_MaxOpen;
}

bool TestHttpServer::WaitForOpenConnections(int count)
{
    std::unique_lock lock(m_Mutex);
    return m_Changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_Open >= count; });
}

TestHttpServer::Answer TestHttpServer::Find(const std::string& target)
{
    // Handle calls this with m_Mutex held, so it must not lock again. The exact target wins;
    // otherwise "/a?x=1" falls back to the answer of "/a".
    if (const auto it = m_Answers.find(target); it != m_Answers.end())
        return it->second;
    if (const auto query = target.find('?'); query != std::string::npos)
        if (const auto it = m_Answers.find(target.substr(0, query)); it != m_Answers.end())
            return it->second;
    return m_Others ? *m_Others : Answer{404, "not found"};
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
        // Checked before the listening socket, so a stop wins over a client that is still waiting
        // to be accepted.
        if (fds[1].revents != 0)
            return;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        const int client = ::accept4(m_Listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        {
            std::lock_guard lock(m_Mutex);
            // Counted before the connection's thread starts. With 2 open and a peak of 2, a third
            // client raises both to 3.
            m_MaxOpen = std::max(m_MaxOpen, ++m_Open);
        }
        m_Changed.notify_all();
        m_Connections.emplace_back(
            [this, client]
            {
                Handle(client);
                ::close(client);
                {
                    std::lock_guard lock(m_Mutex);
                    --m_Open;
                }
                m_Changed.notify_all();
            });
    }
}

void TestHttpServer::Handle(int client)
{
    std::string request;
    char buffer[4096];
    // Reads up to the blank line that ends the headers, or until 64 KiB have come in; a body is
    // not waited for. Each poll starts a new 5 s, so the limit is on silence, not on the whole
    // request.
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
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so the path is the 6 characters from 4
    // on. Without two spaces the path is empty.
    const auto second = request.find(' ', first + 1);
    const std::string path = first == std::string::npos || second == std::string::npos
                                 ? ""
                                 : request.substr(first + 1, second - first - 1);
    Answer answer;
    {
        std::unique_lock lock(m_Mutex);
        // Counted before any hold, so a test can see a request whose answer is still held back.
        ++m_Requests[path];
        ++m_Total;
        // A copy, since the wait below gives up the mutex and Serve may replace the stored answer
        // meanwhile.
        answer = Find(path);
        if (answer.hold)
            m_Changed.wait(lock, [this] { return m_Released || m_Stopping; });
        if (m_Stopping)
            return;
    }
    const std::string sentBody =
        answer.truncate ? answer.body.substr(0, answer.body.size() / 2) : answer.body;
    // Content-Length gives the full body even when it is cut: a 10-byte body announces 10 and
    // sends 5.
    const std::string response =
        "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(answer.body.size()) +
        "\r\nConnection: close\r\n\r\n" + sentBody;
    std::size_t sent = 0;
    while (sent < response.size())
    {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL makes a client that
        // hung up an error here instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace TestSupport
