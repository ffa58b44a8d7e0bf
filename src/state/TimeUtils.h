// TimeUtils: calendar time for the game — today, the new-day rule over "Login_Time", Unix and
// local timestamps, and the countdown texts. "Now" comes from an injectable Engine::Clock; local
// time from the C library's time zone (TZ). Stored through UserPrefs' preference store.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class Clock;
}

namespace Mirova
{

class TimeUtils
{
public:
    // A local wall-clock date-time with no zone attached, to the millisecond. Its epoch is
    // 1970-01-01 00:00 local time, so time_since_epoch() is the local-time timestamp.
    using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

    // The preference key of the last launch's date, and the text of an absent date.
    static constexpr std::string_view kLoginTimeKey = "Login_Time";
    static constexpr std::string_view kMinDateText = "0001-01-01 00:00:00";

    // Null restores the wall clock. The clock must outlive its use here.
    static void SetClock(const Engine::Clock* clock);
    static const Engine::Clock& GetClock();

    // True when today is later than the date stored by the last SetNewDay (or none is stored).
    // A stored text that does not parse counts as the minimum date (logged).
    static bool IsNewDay();
    static void SetNewDay();

    static DateTime Now();
    static DateTime GetToday();  // the local date at 00:00
    static bool IsToday(DateTime dateTime);

    // Since 1970-01-01 00:00 UTC: whole seconds or whole milliseconds; seconds with fractions.
    static std::int64_t GetTimeStamp(bool inSeconds);
    static double GetTimeStamp_Double();

    // Milliseconds from 1970-01-01 00:00 local time to dateTime.
    static std::int64_t ConvertDateTimeLong(DateTime dateTime);
    static std::int64_t NowTimeStampMills();
    static std::int64_t NowTimeStamp();

    // Local 1970-01-01 00:00 plus totalSeconds.
    static DateTime GetDateTime(std::int64_t totalSeconds);
    // The local date-time of the instant ts milliseconds after 1970-01-01 00:00 UTC, with the
    // zone offset in force at that instant (summer time included).
    static DateTime GetDateTimeWithTS(std::int64_t ts);
    static DateTime FromUnixTimeMs(std::int64_t unixMs);

    // Countdown texts of a number of seconds; a negative count reads as 0.
    static std::string FormatTwoWithUnit(std::int64_t seconds);  // "1时5分" / "5分3秒"
    static std::string FormatTwoTime(std::int64_t seconds);      // "05:03" (total minutes)
    static std::string FormatTime(std::int64_t seconds);         // "01:05:03"
    static std::string FormatDayTime(std::int64_t seconds);      // "02:01:05:03"

    // The "Login_Time" text: "yyyy-MM-dd HH:mm:ss" (24-hour, zero-padded, local time).
    static std::string FormatDateTimeText(DateTime dateTime);
    // None unless the whole text is that format with a valid calendar date and time of day.
    static std::optional<DateTime> ParseDateTimeText(std::string_view text);
};

}  // namespace Mirova
