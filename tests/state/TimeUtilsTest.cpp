// TimeUtils under a fake clock, a fixed time zone and a preference store in a temp folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/TempFolder.h"
#include "state/TimeUtils.h"
#include "state/UserPrefs.h"

using namespace Mirova;
using namespace std::chrono;

namespace
{

// 2026-03-14 00:00 in UTC+8, as Unix milliseconds.
constexpr std::int64_t kMarch14Local = 1773446400000 - 8 * 3600 * 1000LL;
constexpr std::int64_t kMinute = 60 * 1000;

// TimeUtils and UserPrefs reach their clock and store through static pointers, and the time zone
// belongs to the whole process. The fixture therefore sets all three for each test and puts them
// back afterwards.
class StateTimeUtils : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The text is copied because the pointer from getenv may not survive the setenv in
        // SetZone. The optional keeps an unset TZ apart from an empty one.
        const char* tz = std::getenv("TZ");
        if (tz)
            m_OldTz = tz;
        // POSIX zone texts count westward, so -8 means eight hours ahead of UTC.
        SetZone("CST-8");  // UTC+8, no summer time; needs no zone database
        TimeUtils::SetClock(&m_Clock);
        UserPrefs::SetStore(&m_Prefs);
    }
    void TearDown() override
    {
        // The static pointers are cleared here, while the store and clock members they point to
        // still exist.
        UserPrefs::SetStore(nullptr);
        TimeUtils::SetClock(nullptr);
        if (m_OldTz)
            ::setenv("TZ", m_OldTz->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // setenv changes only the environment; tzset makes the C library take up the new zone.
    static void SetZone(const char* zone)
    {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Builds a wall-clock value from calendar fields without applying a zone, so expected values
    // do not depend on the conversions under test.
    static TimeUtils::DateTime Local(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0)
    {
        return TimeUtils::DateTime{local_days{year{y} / month{mo} / day{d}}.time_since_epoch()} + hours(h) +
               minutes(mi) + seconds(s);
    }

    std::optional<std::string> m_OldTz;
    Engine::FakeClock m_Clock{kMarch14Local};
    // Declared before the store, so the folder exists when the store is built and outlives it.
    TempFolder m_Folder;
    Engine::PreferenceStore m_Prefs{m_Folder.Path()};
};

}  // namespace

TEST_F(StateTimeUtils, TheFirstLaunchEverIsANewDay)
{
    // A leftover key would make the answer depend on its date instead of on the missing one.
    ASSERT_FALSE(m_Prefs.HasKey("Login_Time"));
    EXPECT_TRUE(TimeUtils::IsNewDay());
}

TEST_F(StateTimeUtils, OnlyTheFirstLaunchOfACalendarDayIsANewDay)
{
    m_Clock.SetUnixTimeMs(kMarch14Local + 1 * kMinute);  // 00:01
    ASSERT_TRUE(TimeUtils::IsNewDay());
    TimeUtils::SetNewDay();
    // The stored text is the start of the day, not the 00:01 of the launch. IsNewDay only asks;
    // SetNewDay is what records the date.
    EXPECT_EQ(m_Prefs.GetString("Login_Time"), "2026-03-14 00:00:00");

    m_Clock.SetUnixTimeMs(kMarch14Local + (23 * 60 + 59) * kMinute);  // 23:59 the same day
    EXPECT_FALSE(TimeUtils::IsNewDay());
    // Exactly midnight already belongs to the next day.
    m_Clock.SetUnixTimeMs(kMarch14Local + 24 * 60 * kMinute);  // midnight
    EXPECT_TRUE(TimeUtils::IsNewDay());
}

TEST_F(StateTimeUtils, MovingTheClockBackGivesNoNewDayUntilTheStoredDatePasses)
{
    m_Clock.SetUnixTimeMs(kMarch14Local + 12 * 60 * kMinute);
    TimeUtils::SetNewDay();
    // Today now reads as 11 March against a stored 14 March. The dates differ, yet the answer is
    // no: today has to be later than the stored date.
    m_Clock.SetUnixTimeMs(kMarch14Local - 3 * 24 * 60 * kMinute);
    EXPECT_FALSE(TimeUtils::IsNewDay());
    m_Clock.SetUnixTimeMs(kMarch14Local + 24 * 60 * kMinute);
    EXPECT_TRUE(TimeUtils::IsNewDay());
}

TEST_F(StateTimeUtils, ADamagedLoginTimeReadsAsTheMinimumDateAndIsLogged)
{
    m_Prefs.SetString("Login_Time", "14/03/2026 garbage");
    Engine::LogCapture log;
    // The minimum date lies before today, so an unreadable text counts as a new day.
    EXPECT_TRUE(TimeUtils::IsNewDay());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "14/03/2026 garbage"));
    EXPECT_EQ(m_Prefs.GetString("Login_Time"), "14/03/2026 garbage");  // left for SetNewDay to replace
}

TEST_F(StateTimeUtils, TheLoginTimeTextRoundTripsAndRejectsNearMisses)
{
    // Year 1, a leap day and single-digit fields such as 7:05:00 test the zero padding and both
    // ends of the calendar checks.
    for (TimeUtils::DateTime when :
         {Local(1, 1, 1), Local(2024, 2, 29, 23, 59, 59), Local(2026, 12, 31, 7, 5, 0)})
        EXPECT_EQ(TimeUtils::ParseDateTimeText(TimeUtils::FormatDateTimeText(when)), when);
    EXPECT_EQ(TimeUtils::FormatDateTimeText(Local(1, 1, 1)), TimeUtils::kMinDateText);
    // Each text breaks one rule: nothing at all, 30 February, month 13, hour 24, a trailing
    // character, an unpadded month, a sign in the year, and year 0.
    for (const char* bad :
         {"", "2026-02-30 00:00:00", "2026-13-01 00:00:00", "2026-01-01 24:00:00", "2026-01-01 00:00:00x",
          "2026-1-01 00:00:00", "+026-01-01 00:00:00", "0000-01-01 00:00:00"})
        EXPECT_FALSE(TimeUtils::ParseDateTimeText(bad).has_value()) << bad;
}

TEST_F(StateTimeUtils, TodayAndNowFollowTheLocalZone)
{
    // 2026-03-13 16:30:00.250 UTC is 2026-03-14 00:30:00.250 in UTC+8.
    m_Clock.SetUnixTimeMs(kMarch14Local + 30 * kMinute + 250);
    EXPECT_EQ(TimeUtils::Now(), Local(2026, 3, 14, 0, 30) + milliseconds(250));
    // In UTC it is still 13 March, so the 14th can only come from the local zone.
    EXPECT_EQ(TimeUtils::GetToday(), Local(2026, 3, 14));
    EXPECT_TRUE(TimeUtils::IsToday(Local(2026, 3, 14, 23, 59, 59)));
    EXPECT_FALSE(TimeUtils::IsToday(Local(2026, 3, 13, 23, 59, 59)));
    // Same day and month, but a year earlier: the year counts too.
    EXPECT_FALSE(TimeUtils::IsToday(Local(2025, 3, 14, 12)));
}

TEST_F(StateTimeUtils, UnixTimestampsIgnoreTheZoneAndLocalTimestampsIncludeIt)
{
    m_Clock.SetUnixTimeMs(1773417600123);
    // True asks for whole seconds, dropping the 123 ms; false asks for milliseconds.
    EXPECT_EQ(TimeUtils::GetTimeStamp(true), 1773417600);
    EXPECT_EQ(TimeUtils::GetTimeStamp(false), 1773417600123);
    EXPECT_DOUBLE_EQ(TimeUtils::GetTimeStamp_Double(), 1773417600.123);
    // The local forms add the zone's eight hours, 28800000 ms or 28800 s, to the Unix value.
    EXPECT_EQ(TimeUtils::NowTimeStampMills(), 1773417600123 + 8 * 3600 * 1000LL);
    EXPECT_EQ(TimeUtils::NowTimeStamp(), 1773417600 + 8 * 3600);
    EXPECT_EQ(TimeUtils::ConvertDateTimeLong(Local(1970, 1, 2)), 86400000);
    // 90061 = 86400 + 3600 + 60 + 1 seconds, one of each unit after the epoch. GetDateTime takes
    // seconds and applies no zone, while GetDateTimeWithTS takes milliseconds and does, so its
    // zero is 08:00.
    EXPECT_EQ(TimeUtils::GetDateTime(90061), Local(1970, 1, 2, 1, 1, 1));
    EXPECT_EQ(TimeUtils::GetDateTimeWithTS(0), Local(1970, 1, 1, 8));
}

TEST_F(StateTimeUtils, GetDateTimeWithTSUsesTheOffsetInForceAtThatInstant)
{
    // July and January fall on different sides of the rule's March and November switches.
    SetZone("EST5EDT,M3.2.0,M11.1.0");  // US Eastern: UTC-4 in summer, UTC-5 in winter
    // 2026-07-01 12:00 UTC is 08:00 summer time; the January-1970 offset would say 07:00.
    EXPECT_EQ(TimeUtils::GetDateTimeWithTS(1782907200000), Local(2026, 7, 1, 8));
    EXPECT_EQ(TimeUtils::GetDateTimeWithTS(1767268800000), Local(2026, 1, 1, 7));  // winter: 12:00 UTC
}

TEST_F(StateTimeUtils, CountdownTextsPadAndSwitchUnits)
{
    struct Case
    {
        std::int64_t seconds;
        // Minutes and seconds below one hour, hours and minutes from 3600 seconds on, without
        // padding.
        const char* twoWithUnit;
        // Minutes never carry into hours: 3 days, 4 hours and 5 minutes are 76 * 60 + 5 = 4565
        // minutes.
        const char* twoTime;
        // Hours never carry into days, so 12 days read as 288 hours.
        const char* time;
        const char* dayTime;
    };
    const Case cases[] = {
        {0, "0分0秒", "00:00", "00:00:00", "00:00:00:00"},
        {65, "1分5秒", "01:05", "00:01:05", "00:00:01:05"},
        {3599, "59分59秒", "59:59", "00:59:59", "00:00:59:59"},
        {3600, "1时0分", "60:00", "01:00:00", "00:01:00:00"},
        {3 * 86400 + 4 * 3600 + 5 * 60 + 6, "76时5分", "4565:06", "76:05:06", "03:04:05:06"},
        {12 * 86400, "288时0分", "17280:00", "288:00:00", "12:00:00:00"},
        {-5, "0分0秒", "00:00", "00:00:00", "00:00:00:00"},  // an overshot countdown reads as zero
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TimeUtils::FormatTwoWithUnit(c.seconds), c.twoWithUnit) << c.seconds;
        EXPECT_EQ(TimeUtils::FormatTwoTime(c.seconds), c.twoTime) << c.seconds;
        EXPECT_EQ(TimeUtils::FormatTime(c.seconds), c.time) << c.seconds;
        EXPECT_EQ(TimeUtils::FormatDayTime(c.seconds), c.dayTime) << c.seconds;
    }
}
