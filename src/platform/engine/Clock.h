// Where frame deltas and calendar time come from: the wall clock on the desktop, a fake
// clock that tests and the headless runner step by hand.
#pragma once

#include <chrono>
#include <cstdint>

namespace Engine
{

class Clock
{
public:
    virtual ~Clock() = default;
    // Monotonic seconds from an arbitrary origin.
    virtual double Seconds() const = 0;
    // Calendar time, milliseconds since 1970-01-01 UTC.
    virtual std::int64_t UnixTimeMs() const = 0;
};

class WallClock final : public Clock
{
public:
    double Seconds() const override
    {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    std::int64_t UnixTimeMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

class FakeClock final : public Clock
{
public:
    explicit FakeClock(std::int64_t startUnixTimeMs = 1767225600000)  // 2026-01-01 00:00 UTC
        : m_StartUnixMs(startUnixTimeMs)
    {
    }
    double Seconds() const override { return m_Seconds; }
    std::int64_t UnixTimeMs() const override
    {
        return m_StartUnixMs + static_cast<std::int64_t>(m_Seconds * 1000.0);
    }
    void Advance(double seconds) { m_Seconds += seconds; }
    void SetUnixTimeMs(std::int64_t ms) { m_StartUnixMs = ms - static_cast<std::int64_t>(m_Seconds * 1000.0); }

private:
    double m_Seconds = 0;
    std::int64_t m_StartUnixMs;
};

}  // namespace Engine
