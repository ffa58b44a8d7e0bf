// What the media caches take from outside, replaceable by tests: the calendar time they age
// their files by (the wall clock by default; a fake clock a week ahead expires every file) and
// the HTTP client their downloads share (HttpClient::Shared() by default).
#pragma once

#include <chrono>
#include <functional>

namespace Services
{
class HttpClient;
}

namespace Mirova
{

class MediaClock
{
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now() { return Source() ? Source()() : std::chrono::system_clock::now(); }
    // None returns to the wall clock.
    static void Set(std::function<TimePoint()> now) { Source() = std::move(now); }

private:
    static std::function<TimePoint()>& Source()
    {
        static std::function<TimePoint()> source;
        return source;
    }
};

class MediaHttp
{
public:
    static Services::HttpClient& Get();
    // Null returns to HttpClient::Shared(). The client must outlive its use here.
    static void Set(Services::HttpClient* http);
};

}  // namespace Mirova
