// The file copy of the engine log: the two files rotate once per start, every line of the run is
// appended in its fixed shape, and files that cannot be written cost nothing.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <string>

#include "analytics/FileLogHelper.h"
#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/TempFolder.h"

namespace
{
using Mirova::FileLogHelper;

// 2024-03-05 07:08:09.042, local time.
std::chrono::system_clock::time_point FixedTime()
{
    // Zeroed first, as mktime reads the fields. tm_year counts from 1900 and tm_mon from 0, so 2
    // is March.
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 7;
    local.tm_min = 8;
    local.tm_sec = 9;
    // A negative value lets mktime work out daylight saving by itself; the zero from the
    // initialiser would claim standard time and could shift the hour in some zones.
    local.tm_isdst = -1;
    // time_t carries whole seconds here, so the 42 milliseconds are added afterwards and print as
    // ".042". The time is built as local time and printed as local time, so the expected text
    // holds in any time zone.
    return std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(42);
}

FileLogHelper::Clock FixedClock()
{
    return [] { return FixedTime(); };
}

TEST(FileLogHelper, EachStartKeepsTheRunBeforeAndStartsAnEmptyCurrentLog)
{
    TempFolder data;
    const auto current = data.Path() / "current.log";
    const auto previous = data.Path() / "previous.log";
    Engine::FileSystem::WriteAllText(previous, "two runs ago\n");
    Engine::FileSystem::WriteAllText(current, "the run before\n");
    {
        // The constructor does the rotation: the old current.log takes the place of previous.log,
        // and "two runs ago" is lost. The inner scope ends this helper before the next one starts,
        // so each line is written by one helper only.
        FileLogHelper first(data.Path(), FixedClock());
        EXPECT_EQ(FileText(previous), "the run before\n");
        EXPECT_EQ(FileText(current), "");
        // The helper is not called directly; it picks up lines written to the engine log while it
        // lives.
        Engine::Log::Info("first run");
    }
    const std::string firstRun = FileText(current);
    EXPECT_EQ(firstRun, "[2024-03-05 07:08:09.042][Log] first run\n<Empty StackTrace>\n");
    {
        FileLogHelper second(data.Path(), FixedClock());
        EXPECT_EQ(FileText(previous), firstRun) << "previous.log holds exactly the former current.log";
        EXPECT_EQ(FileText(current), "");
        Engine::Log::Warning("second run");
    }
    EXPECT_EQ(FileText(current), "[2024-03-05 07:08:09.042][Warning] second run\n<Empty StackTrace>\n");
    EXPECT_EQ(FileText(previous), firstRun);

    // A first start has nothing to keep.
    TempFolder fresh;
    // With no current.log to keep, the rotation must not leave an empty previous.log behind.
    FileLogHelper alone(fresh.Path(), FixedClock());
    EXPECT_FALSE(Engine::FileSystem::Exists(fresh.Path() / "previous.log"));
    EXPECT_EQ(FileText(fresh.Path() / "current.log"), "");
}

TEST(FileLogHelper, ALineNamesItsTypeAndStandsInForEmptyParts)
{
    struct Case
    {
        // expected leaves out the time stamp, which the checks put in front, as it is the same for
        // all cases.
        Engine::LogLevel level;
        std::string text, stack, expected;
    };
    // Info is written as "[Log]", the other levels under their own names. An empty text or stack
    // gets its placeholder, while a stack of several lines is kept as it is and closed with one
    // line break.
    const Case cases[] = {
        {Engine::LogLevel::Info, "读取配置", "", "[Log] 读取配置\n<Empty StackTrace>\n"},
        {Engine::LogLevel::Warning, "", "", "[Warning] <Empty Message>\n<Empty StackTrace>\n"},
        {Engine::LogLevel::Error, "no row 7", "", "[Error] no row 7\n<Empty StackTrace>\n"},
        {Engine::LogLevel::Assert, "count > 0", "", "[Assert] count > 0\n<Empty StackTrace>\n"},
        {Engine::LogLevel::Exception, "bad_alloc", "at Tick\nat main",
         "[Exception] bad_alloc\nat Tick\nat main\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileLogHelper::FormatLine({c.level, c.text, c.stack}, FixedTime()),
                  "[2024-03-05 07:08:09.042]" + c.expected)
            << c.text;

    TempFolder data;
    FileLogHelper helper(data.Path(), FixedClock());
    // The same cases now go through the engine log, so the file must hold them in order with
    // nothing between them.
    for (const Case& c : cases)
        Engine::Log::Write(c.level, c.text, c.stack);
    std::string all;
    for (const Case& c : cases)
        all += "[2024-03-05 07:08:09.042]" + c.expected;
    EXPECT_EQ(FileText(data.Path() / "current.log"), all);
}

TEST(FileLogHelper, ItsPathsAreNormalisedAndWriteFailuresAreIgnored)
{
    TempFolder data;
    Engine::FileSystem::CreateDirectories(data.Path() / "a");
    // The path folds back to the data folder itself: a/.. cancels out, and so does b/.., though no
    // folder b was made.
    FileLogHelper helper(data.Path() / "a" / ".." / "b" / "..", FixedClock());
    EXPECT_EQ(helper.CurrentLogPath(), (data.Path() / "current.log").generic_string());
    EXPECT_EQ(helper.PreviousLogPath(), (data.Path() / "previous.log").generic_string());

    Engine::LogCapture log;
    // The simulated failure is a global switch, so it has to be set back to 0 before the next line
    // can be written.
    Engine::FileSystem::SimulateWriteFailure(ENOSPC);
    Engine::Log::Info("lost");
    Engine::FileSystem::SimulateWriteFailure(0);
    Engine::Log::Info("kept");
    // Only "lost" and "kept" are counted. A report of the failure would be a third entry and would
    // itself come back to the helper as a line to write.
    EXPECT_EQ(log.Entries().size(), 2u) << "a failed write logs nothing of its own";
    EXPECT_EQ(FileText(helper.CurrentLogPath()), "[2024-03-05 07:08:09.042][Log] kept\n<Empty StackTrace>\n");

    // A data folder that is gone: lines go nowhere, quietly.
    TempFolder gone;
    const auto missing = gone.Path() / "missing";
    // The constructor must cope with a folder that does not exist, and neither it nor the logged
    // line may create the file.
    FileLogHelper nowhere(missing, FixedClock());
    Engine::Log::Info("nowhere");
    EXPECT_FALSE(Engine::FileSystem::Exists(missing / "current.log"));
}

}  // namespace
