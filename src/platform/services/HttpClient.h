// HttpClient: GETs of http and https addresses on worker threads, each answer handed back on the
// thread that calls Poll (the main loop). Every request ends: by its answer, by the timeout, or
// by refusal (an address that is not http/https, or a body above the size limit). Redirects are
// not followed. Destroying the client waits for the transfers still running and drops their
// answers. Depends on libcurl.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Services
{

struct HttpResponse
{
    std::string url;
    bool transferred = false;  // an HTTP answer arrived (whatever its status)
    long status = 0;           // the HTTP status, 0 without an answer
    std::string body;
    std::string error;  // why there is no usable answer (transport failure, refusal, status)

    // Transferred with a 2xx status.
    bool Ok() const { return transferred && status >= 200 && status < 300; }
};

class HttpClient
{
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr std::chrono::seconds kDefaultTimeout{10};
    static constexpr std::size_t kDefaultMaxBytes = 16u << 20;

    explicit HttpClient(std::chrono::milliseconds timeout = kDefaultTimeout,
                        std::size_t maxBytes = kDefaultMaxBytes);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET; `done` runs inside a later Poll, never inside this call.
    void Get(const std::string& url, Callback done);
    // Runs the callbacks of every finished request, in the order they finished. Answers how many.
    int Poll();
    // Requests asked and not yet delivered by Poll.
    std::size_t GetPendingCount() const;
    // Blocks until a finished request waits for Poll or `timeout` passes; whether one waits.
    // For tests and shutdown paths; the main loop polls instead.
    bool WaitForFinished(std::chrono::milliseconds timeout);

private:
    struct Finished
    {
        HttpResponse response;
        Callback done;
    };

    void Run(std::string url, Callback done);

    const std::chrono::milliseconds m_Timeout;
    const std::size_t m_MaxBytes;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<Finished> m_Finished;  // guarded by m_Mutex
    std::vector<std::thread> m_Workers;
    std::size_t m_Pending = 0;  // main thread only
};

}  // namespace Services
