// HttpClient: GETs of http and https addresses on a small pool of worker threads, each answer
// handed back on the thread that calls Poll (the main loop). At most `maxConcurrent` transfers
// run at once; the rest wait in a queue, in the order asked. Every request ends: by its answer,
// by the timeout, or by refusal (an address that is not http/https, or a body above the size
// limit). Redirects are not followed. Destroying the client (or Shutdown) aborts the transfers
// still running within a moment, drops the queued ones and their answers, and joins every
// worker: no thread outlives the client. Depends on libcurl.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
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
    static constexpr std::size_t kDefaultMaxConcurrent = 4;

    explicit HttpClient(std::chrono::milliseconds timeout = kDefaultTimeout,
                        std::size_t maxBytes = kDefaultMaxBytes,
                        std::size_t maxConcurrent = kDefaultMaxConcurrent);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client the remote media share (pictures, videos, web images). Made on first use;
    // ShutdownShared ends its transfers (the program calls it on its way out; the client's
    // destruction at exit would do the same).
    static HttpClient& Shared();
    static void ShutdownShared();

    // Starts a GET (or queues it behind the running ones); `done` runs inside a later Poll,
    // never inside this call. After Shutdown the request is dropped without an answer.
    void Get(const std::string& url, Callback done);
    // Runs the callbacks of every finished request, in the order they finished. Answers how many.
    int Poll();
    // Requests asked and not yet delivered by Poll.
    std::size_t GetPendingCount() const;
    // Requests waiting for a free transfer slot.
    std::size_t GetQueuedCount() const;
    // Blocks until a finished request waits for Poll or `timeout` passes; whether one waits.
    // For tests and shutdown paths; the main loop polls instead.
    bool WaitForFinished(std::chrono::milliseconds timeout);
    // Aborts the running transfers, drops the queue and every answer not yet polled, and joins
    // the workers. Later Gets are dropped. Called by the destructor.
    void Shutdown();

private:
    struct Finished
    {
        HttpResponse response;
        Callback done;
    };
    struct Queued
    {
        std::string url;
        Callback done;
    };

    void Work();
    void Deliver(HttpResponse response, Callback done);

    const std::chrono::milliseconds m_Timeout;
    const std::size_t m_MaxBytes;
    const std::size_t m_MaxConcurrent;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;   // a request finished
    std::condition_variable m_WorkCame;  // a request was queued, or the client stops
    std::deque<Queued> m_Queue;          // guarded by m_Mutex
    std::vector<Finished> m_Finished;    // guarded by m_Mutex
    std::size_t m_Idle = 0;              // workers waiting for work; guarded by m_Mutex
    std::atomic<bool> m_Stopping{false};
    std::vector<std::thread> m_Workers;  // main thread only
    std::size_t m_Pending = 0;           // main thread only
};

}  // namespace Services
