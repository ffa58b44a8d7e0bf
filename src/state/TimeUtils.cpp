// TimeUtils: local time through localtime_r, texts through fmt, the login date through UserPrefs.
#include "state/TimeUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <ctime>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "state/UserPrefs.h"

namespace Mirova
{

namespace
{

using namespace std::chrono;

// Turns the instant given by an Engine::Clock into a local date-time, and builds the day tests,
// timestamps and countdown texts around it. The current time is read through GetClock, so
// replacing this borrowed pointer moves every "now" at once; null selects the wall clock. Now,
// GetToday and the local timestamps pass through FromUnixTimeMs, while GetTimeStamp returns the
// clock's UTC count. IsNewDay stores nothing, so it stays true for the day until SetNewDay is
// called.
const Engine::Clock* s_Clock = nullptr;

const Engine::WallClock& DefaultClock()
{
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    static const Engine::WallClock clock;
    return clock;
}

// Rounds down, where C++ division rounds towards zero: -1500 by 1000 gives -1 with a remainder, so
// the result is -2. The divisor must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor)
{
    std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Reads exactly `width` decimal digits at text[pos].
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t width, int& out)
{
    if (pos + width > text.size())
        return false;
    // from_chars alone would accept "-5" or stop early in "1x", so each character is checked
    // first.
    for (std::size_t i = pos; i < pos + width; ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return std::from_chars(text.data() + pos, text.data() + pos + width, out).ec == std::errc();
}

std::string Padded(std::int64_t value)
{
    // Two is the least width, not a limit: 5 gives "05" and 125 gives "125".
    return fmt::format("{:02}", value);
}

}  // namespace

void TimeUtils::SetClock(const Engine::Clock* clock)
{
    s_Clock = clock;
}

const Engine::Clock& TimeUtils::GetClock()
{
    return s_Clock ? *s_Clock : DefaultClock();
}

bool TimeUtils::IsNewDay()
{
    Engine::PreferenceStore& prefs = UserPrefs::Store();
    std::string text = prefs.GetString(kLoginTimeKey, kMinDateText);
    std::optional<DateTime> last = ParseDateTimeText(text);
    if (!last)
    {
        Engine::Log::Warning(
            fmt::format("Preference {} holds '{}', which is not a date-time; reading it as {}", kLoginTimeKey,
                        text, kMinDateText));
        // The minimum date does parse, so last holds a value when it is read below.
        last = ParseDateTimeText(kMinDateText);
    }
    // The test is strict: a second launch on the same day gives false, and so does a clock set
    // back to an earlier day.
    return GetToday() > *last;
}

void TimeUtils::SetNewDay()
{
    UserPrefs::Store().SetString(kLoginTimeKey, FormatDateTimeText(GetToday()));
}

TimeUtils::DateTime TimeUtils::FromUnixTimeMs(std::int64_t unixMs)
{
    // Rounding down keeps millis within 0 to 999 before 1970 too: -1 ms becomes second -1 plus 999
    // ms.
    std::int64_t seconds = FloorDiv(unixMs, 1000);
    std::int64_t millis = unixMs - seconds * 1000;
    std::time_t when = static_cast<std::time_t>(seconds);
    std::tm parts{};
    if (::localtime_r(&when, &parts) == nullptr)
    {
        // Only for instants outside the C library's range; UTC is the safe reading.
        Engine::Log::Warning(fmt::format("Local time of Unix time {} ms is unknown; using UTC", unixMs));
        return DateTime{milliseconds(unixMs)};
    }
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024.
    local_days day{year{parts.tm_year + 1900} / month{static_cast<unsigned>(parts.tm_mon + 1)} /
                   std::chrono::day{static_cast<unsigned>(parts.tm_mday)}};
    return DateTime{day.time_since_epoch()} + hours(parts.tm_hour) + minutes(parts.tm_min) +
           std::chrono::seconds(parts.tm_sec) + milliseconds(millis);
}

TimeUtils::DateTime TimeUtils::Now()
{
    return FromUnixTimeMs(GetClock().UnixTimeMs());
}

TimeUtils::DateTime TimeUtils::GetToday()
{
    return floor<days>(Now());
}

bool TimeUtils::IsToday(DateTime dateTime)
{
    // Compares calendar days, not elapsed time: at 00:01, a moment two minutes earlier is no
    // longer today.
    return floor<days>(dateTime) == floor<days>(Now());
}

std::int64_t TimeUtils::GetTimeStamp(bool inSeconds)
{
    std::int64_t ms = GetClock().UnixTimeMs();
    return inSeconds ? FloorDiv(ms, 1000) : ms;
}

double TimeUtils::GetTimeStamp_Double()
{
    return static_cast<double>(GetClock().UnixTimeMs()) / 1000.0;
}

std::int64_t TimeUtils::ConvertDateTimeLong(DateTime dateTime)
{
    // The count is in milliseconds because DateTime is. For the same instant it differs from the
    // UTC count by the zone offset: at UTC+8 it is 28800000 larger.
    return dateTime.time_since_epoch().count();
}

std::int64_t TimeUtils::NowTimeStampMills()
{
    return ConvertDateTimeLong(Now());
}

std::int64_t TimeUtils::NowTimeStamp()
{
    return NowTimeStampMills() / 1000;
}

TimeUtils::DateTime TimeUtils::GetDateTime(std::int64_t totalSeconds)
{
    // No zone is applied: 86400 gives 1970-01-02 00:00 everywhere. It takes local seconds as
    // NowTimeStamp returns them, not UTC ones.
    return DateTime{std::chrono::seconds(totalSeconds)};
}

TimeUtils::DateTime TimeUtils::GetDateTimeWithTS(std::int64_t ts)
{
    return FromUnixTimeMs(ts);
}

std::string TimeUtils::FormatTwoWithUnit(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(seconds, 0);
    // From one hour up the seconds are dropped: 3903 shows 1 hour 5 minutes, while 303 shows 5
    // minutes 3 seconds.
    if (seconds >= 3600)
        return fmt::format("{0}时{1}分", seconds / 3600, seconds % 3600 / 60);
    return fmt::format("{0}分{1}秒", seconds / 60, seconds % 60);
}

std::string TimeUtils::FormatTwoTime(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(seconds, 0);
    // Minutes do not wrap at 60: 3903 gives "65:03".
    return fmt::format("{0}:{1}", Padded(seconds / 60), Padded(seconds % 60));
}

std::string TimeUtils::FormatTime(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(seconds, 0);
    // Hours do not wrap at 24: 90000 gives "25:00:00".
    return fmt::format("{0}:{1}:{2}", Padded(seconds / 3600), Padded(seconds % 3600 / 60),
                       Padded(seconds % 60));
}

std::string TimeUtils::FormatDayTime(std::int64_t seconds)
{
    seconds = std::max<std::int64_t>(seconds, 0);
    // Each remainder removes the larger units first: 176703 is 2 days and 3903 seconds, giving
    // "02:01:05:03".
    return fmt::format("{0}:{1}:{2}:{3}", Padded(seconds / 86400), Padded(seconds % 86400 / 3600),
                       Padded(seconds % 3600 / 60), Padded(seconds % 60));
}

std::string TimeUtils::FormatDateTimeText(DateTime dateTime)
{
    // Flooring to the day leaves a time of day from 0 up to 24 hours, before 1970 as well.
    // Milliseconds are not written, so parsing the text back loses them.
    local_days day = floor<days>(dateTime);
    year_month_day date{day};
    hh_mm_ss<milliseconds> time{dateTime - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<TimeUtils::DateTime> TimeUtils::ParseDateTimeText(std::string_view text)
{
    // yyyy-MM-dd HH:mm:ss
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length test must come first, since the fixed positions after it are read without a
    // bounds check.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || !ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) ||
        !ReadDigits(text, 8, 2, d) || !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) ||
        !ReadDigits(text, 17, 2, s))
        return std::nullopt;
    year_month_day date{year{y} / month{static_cast<unsigned>(mo)} / day{static_cast<unsigned>(d)}};
    // date.ok() refuses days the month lacks: 2023-02-29 fails and 2024-02-29 passes. Year 0 needs
    // its own test because chrono accepts it. The fields hold digits only, so the time parts need
    // just an upper limit.
    if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return DateTime{local_days{date}.time_since_epoch()} + hours(h) + minutes(mi) + std::chrono::seconds(s);
}

}  // namespace Mirova
