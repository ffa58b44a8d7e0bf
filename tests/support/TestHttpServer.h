// TestHttpServer: a small HTTP/1.1 server of the tests on a loopback socket and an ephemeral
// port, answering GETs of the paths it was given with their status and body (404 for the rest)
// on a thread of its own, one connection at a time. Stopping it (or destroying it) ends the
// thread without waiting for a timeout to pass. POSIX sockets.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace TestSupport
{

class TestHttpServer
{
public:
    struct Answer
    {
        int status = 200;
        std::string body;
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void Serve(const std::string& path, Answer answer);
    int Port() const { return m_Port; }
    // "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path) const;

    // A loopback port nothing listens on (bound, then closed).
    static int UnusedPort();

private:
    void Run();
    void Handle(int client);

    int m_Listen = -1;
    int m_Wake[2] = {-1, -1};  // a pipe whose write end stops the thread's poll
    int m_Port = 0;
    std::mutex m_Mutex;
    std::map<std::string, Answer> m_Answers;
    std::thread m_Thread;
};

}  // namespace TestSupport
