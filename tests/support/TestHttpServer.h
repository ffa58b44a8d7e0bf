// TestHttpServer: a small HTTP/1.1 server of the tests on a loopback socket and an ephemeral
// port, answering GETs of the paths it was given with their status and body (404 for the rest,
// or the fallback answer when one is set), each connection on a thread of its own. An answer
// may be held back until Release (a slow server) or cut short of its announced length. It counts
// the requests of each path and the most connections it had open at once. Destroying it ends
// every thread without waiting for a timeout to pass. POSIX sockets.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport
{

class TestHttpServer
{
public:
    struct Answer
    {
        int status = 200;
        std::string body;
        bool hold = false;      // wait for Release (or the server's end) before answering
        bool truncate = false;  // announce the body's length, send half of it, hang up
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // `path` is the request target as sent; a target with a query also matches its path alone.
    void Serve(const std::string& path, Answer answer);
    // The answer of every path not served (instead of the 404).
    void ServeOthers(Answer answer);
    // Lets every held answer (and the ones held later, until Hold) go out.
    void Release();
    // Requests received for a target (query included, as sent).
    int RequestCount(const std::string& target);
    int TotalRequests();
    // The most connections open at once so far.
    int MaxOpenConnections();
    // Waits until at least `count` connections are open at once, for up to 20 s; whether so.
    bool WaitForOpenConnections(int count);
    int Port() const { return m_Port; }
    // "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path) const;

    // A loopback port nothing listens on (bound, then closed).
    static int UnusedPort();

private:
    void Run();
    void Handle(int client);
    Answer Find(const std::string& target);

    int m_Listen = -1;
    int m_Wake[2] = {-1, -1};  // a pipe whose write end stops the thread's poll
    int m_Port = 0;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::map<std::string, Answer> m_Answers;
    std::optional<Answer> m_Others;
    std::map<std::string, int> m_Requests;
    int m_Total = 0;
    int m_Open = 0;
    int m_MaxOpen = 0;
    bool m_Released = false;
    bool m_Stopping = false;
    std::vector<std::thread> m_Connections;  // accept thread only, until joined at the end
    std::thread m_Thread;
};

}  // namespace TestSupport
