#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "platform/services/UrlOpener.h"

namespace Services
{

namespace
{
void GlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink
{
    std::string* body;
    std::size_t maxBytes;
    bool tooLarge = false;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user)
{
    Sink& sink = *static_cast<Sink*>(user);
    const std::size_t n = size * count;
    if (sink.body->size() + n > sink.maxBytes)
    {
        sink.tooLarge = true;
        return 0;  // ends the transfer
    }
    sink.body->append(data, n);
    return n;
}

HttpResponse Fetch(const std::string& url, std::chrono::milliseconds timeout, std::size_t maxBytes)
{
    HttpResponse response;
    response.url = url;
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
    {
        response.error = "the HTTP library could not start a transfer";
        return response;
    }
    Sink sink{&response.body, maxBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // Only web addresses, whatever the text says; no signals (worker threads); no redirects.
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Write);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(curl.get());
    if (sink.tooLarge)
    {
        response.body.clear();
        response.error = "the answer is larger than " + std::to_string(maxBytes) + " bytes";
        return response;
    }
    if (code != CURLE_OK)
    {
        response.body.clear();
        response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        return response;
    }
    response.transferred = true;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
    if (!response.Ok())
        response.error = "HTTP status " + std::to_string(response.status);
    return response;
}
}  // namespace

HttpClient::HttpClient(std::chrono::milliseconds timeout, std::size_t maxBytes)
    : m_Timeout(timeout), m_MaxBytes(maxBytes)
{
    GlobalInit();
}

HttpClient::~HttpClient()
{
    for (std::thread& worker : m_Workers)
        worker.join();
}

void HttpClient::Get(const std::string& url, Callback done)
{
    ++m_Pending;
    if (!UrlOpener::IsWebAddress(url))
    {
        HttpResponse refused;
        refused.url = url;
        refused.error = UrlOpener::RefusalMessage("HttpClient", url);
        std::lock_guard lock(m_Mutex);
        m_Finished.push_back({std::move(refused), std::move(done)});
        m_Changed.notify_all();
        return;
    }
    m_Workers.emplace_back(&HttpClient::Run, this, url, std::move(done));
}

void HttpClient::Run(std::string url, Callback done)
{
    HttpResponse response = Fetch(url, m_Timeout, m_MaxBytes);
    std::lock_guard lock(m_Mutex);
    m_Finished.push_back({std::move(response), std::move(done)});
    m_Changed.notify_all();
}

int HttpClient::Poll()
{
    std::vector<Finished> finished;
    {
        std::lock_guard lock(m_Mutex);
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
    return m_Pending;
}

bool HttpClient::WaitForFinished(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_Mutex);
    return m_Changed.wait_for(lock, timeout, [this] { return !m_Finished.empty(); });
}

}  // namespace Services
