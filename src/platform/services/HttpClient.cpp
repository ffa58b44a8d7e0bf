/*
 * Downloads web addresses on worker threads and runs the callbacks on the thread that calls Poll.
 * Get queues a request and starts or wakes a worker; Work takes it, runs a blocking libcurl
 * transfer in Fetch and passes the result to Deliver, which stores it until Poll. m_Mutex guards
 * the queue, the idle count and the finished list. The worker list is changed outside that lock,
 * so Get and Shutdown belong on one thread. Shutdown is final: a stopped client takes no more
 * requests.
 */
#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/services/UrlOpener.h"

namespace Services
{

namespace
{
void GlobalInit()
{
    // Runs from the constructor, before the client has workers, so libcurl's global setup does not
    // fall to several transfers at once.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the libcurl callbacks of one transfer share. The pointers are borrowed and must stay valid
// until curl_easy_perform returns.
struct Sink
{
    std::string* body;
    std::size_t maxBytes;
    const std::atomic<bool>* stopping;
    bool tooLarge = false;
};

// Called by libcurl through the whole transfer, idle periods included (about once a second at
// the least): a stopping client ends its transfers here instead of waiting for their timeout.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero result makes libcurl abort the transfer.
    return static_cast<Sink*>(user)->stopping->load() ? 1 : 0;
}

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user)
{
    Sink& sink = *static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the body never passes the limit: with a limit of 100 and 90
    // bytes held, 10 more fit and 11 end the transfer.
    if (sink.body->size() + n > sink.maxBytes)
    {
        sink.tooLarge = true;
        return 0;  // ends the transfer
    }
    sink.body->append(data, n);
    return n;
}

HttpResponse Fetch(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBytes,
                   const std::atomic<bool>& stopping)
{
    HttpResponse response;
    response.url = url;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
    {
        response.error = "the HTTP library could not start a transfer";
        return response;
    }
    Sink sink{&response.body, maxBytes, &stopping};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // Only web addresses, whatever the text says; no signals (worker threads); no redirects.
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 0L);
    // This bounds the whole transfer, connecting included. To libcurl a value of 0 here means no
    // time limit.
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, errorText);
    // Progress is off by default in libcurl; without this line the stop flag would go unseen
    // during a transfer and Shutdown could wait for the full timeout.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &sink);
    const CURLcode code = curl_easy_perform(curl.get());
    // Tested before the code, because the refused write also makes libcurl report an error, with a
    // text that would not name the size limit.
    if (sink.tooLarge)
    {
        response.body.clear();
        response.error = "the answer is larger than " + std::to_string(maxBytes) + " bytes";
        return response;
    }
    if (code != CURLE_OK)
    {
        response.body.clear();
        // libcurl may leave the buffer empty, in which case the general text for the code is used.
        response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        return response;
    }
    // Means that an HTTP answer came, whatever its status. A refused status keeps its body and
    // gets an error such as "HTTP status 404".
    response.transferred = true;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
    if (!response.Ok())
        response.error = "HTTP status " + std::to_string(response.status);
    return response;
}

std::unique_ptr<HttpClient>& SharedSlot()
{
    static std::unique_ptr<HttpClient> shared;
    return shared;
}
}  // namespace

// A bound of 0 is raised to 1, since otherwise no worker would start and requests would stay
// queued.
HttpClient::HttpClient(std::chrono::milliseconds timeout, std::size_t maxBytes, std::size_t maxConcurrent)
    : m_Timeout(timeout), m_MaxBytes(maxBytes), m_MaxConcurrent(maxConcurrent == 0 ? 1 : maxConcurrent)
{
    GlobalInit();
}

HttpClient::~HttpClient()
{
    Shutdown();
}

HttpClient& HttpClient::Shared()
{
    std::unique_ptr<HttpClient>& shared = SharedSlot();
    if (!shared)
        shared = std::make_unique<HttpClient>();
    return *shared;
}

// Does not create a client just to stop it. The stopped object stays in the slot, so Shared keeps
// returning it.
void HttpClient::ShutdownShared()
{
    if (const std::unique_ptr<HttpClient>& shared = SharedSlot())
        shared->Shutdown();
}

void HttpClient::Shutdown()
{
    {
        std::lock_guard lock(m_Mutex);
        // Set under the lock so that a worker about to sleep in Work cannot miss the change and
        // the wake-up that follows.
        m_Stopping = true;
        m_Queue.clear();
    }
    m_WorkCame.notify_all();
    // The joins run without the lock, which the workers need in order to wake and leave.
    for (std::thread& worker : m_Workers)
        worker.join();
    m_Workers.clear();
    std::lock_guard lock(m_Mutex);
    // Answers not yet polled are dropped, and their callbacks are not called.
    m_Finished.clear();
    m_Pending = 0;
    m_Changed.notify_all();
}

void HttpClient::Get(const std::string& url, Callback done)
{
    if (m_Stopping)
        return;
    // Refused addresses count too, because Poll subtracts one for each answer it hands over.
    ++m_Pending;
    if (!UrlOpener::IsWebAddress(url))
    {
        HttpResponse refused;
        refused.url = url;
        refused.error = UrlOpener::RefusalMessage("HttpClient", url);
        // Goes through the finished list, so the caller hears of a refusal from Poll and not from
        // inside Get.
        Deliver(std::move(refused), std::move(done));
        return;
    }
    bool spawn = false;
    {
        // With a bound of 2 and no workers, the first request finds 1 queued > 0 idle and starts
        // one. If that worker is idle at the next request, 1 > 1 fails and it is woken instead.
        // With both busy, the request waits until one returns to the queue.
        std::lock_guard lock(m_Mutex);
        m_Queue.push_back({url, std::move(done)});
        // A worker for every queued request that no idle worker will take, up to the bound.
        spawn = m_Queue.size() > m_Idle && m_Workers.size() < m_MaxConcurrent;
    }
    if (spawn)
        m_Workers.emplace_back(&HttpClient::Work, this);
    else
        m_WorkCame.notify_one();
}

void HttpClient::Work()
{
    for (;;)
    {
        Queued next;
        {
            std::unique_lock lock(m_Mutex);
            ++m_Idle;
            // The condition is tested before sleeping, so work queued while this worker was busy
            // is taken without a new signal.
            m_WorkCame.wait(lock, [this] { return m_Stopping || !m_Queue.empty(); });
            --m_Idle;
            if (m_Stopping)
                return;
            next = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        // Runs without the lock, so Get and the other workers go on during the transfer.
        HttpResponse response = Fetch(next.url, m_Timeout, m_MaxBytes, m_Stopping);
        if (m_Stopping)
            return;
        Deliver(std::move(response), std::move(next.done));
    }
}

void HttpClient::Deliver(HttpResponse response, Callback done)
{
    std::lock_guard lock(m_Mutex);
    m_Finished.push_back({std::move(response), std::move(done)});
    m_Changed.notify_all();
}
int HttpClient::Poll()
{
    std::vector<Finished> finished;
    {
        std::lock_guard lock(m_Mutex);
        // Swapped out so that callbacks run without the lock: one may call Get, which locks the
        // same mutex. Answers arriving meanwhile wait for the next Poll.
        finished.swap(m_Finished);
    }
    for (Finished& f : finished)
    {
        --m_Pending;
        if (f.done)
            f.done(f.response);
    }
    return static_cast<int>(finished.size());
}

std::size_t HttpClient::GetPendingCount() const
{
    // Covers requests that are queued, in transfer, or finished but not yet polled.
    return m_Pending;
}

std::size_t HttpClient::GetQueuedCount() const
{
    std::lock_guard lock(m_Mutex);
    return m_Queue.size();
}

bool HttpClient::WaitForFinished(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_Mutex);
    // Returns at once if an answer is already waiting. It hands nothing over; the callback still
    // needs a Poll.
    return m_Changed.wait_for(lock, timeout, [this] { return !m_Finished.empty(); });
}

}  // namespace Services
