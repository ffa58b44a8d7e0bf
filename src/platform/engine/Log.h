// The engine log: Info/Warning/Error/Assert/Exception lines handed to subscribers
// (log file, console, stderr). Lines are UTF-8 and passed on verbatim.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
    Assert,
    Exception,
};

const char* LogLevelName(LogLevel level);

struct LogLine
{
    LogLevel level;
    std::string_view text;
    std::string_view stack;  // empty where there is no stack text
};

class Log
{
public:
    using Subscriber = std::function<void(const LogLine&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // Logs only when the condition fails; answers the condition.
    static bool Assert(bool condition, std::string_view text);
    static void Exception(std::string_view what, std::string_view stack = {});
    static void Write(LogLevel level, std::string_view text, std::string_view stack = {});

    // Subscribers are called in subscription order, on the caller's thread.
    static int Subscribe(Subscriber subscriber);
    static void Unsubscribe(int id);

    // Copies every line to stderr (off by default; the headless runner turns it on with --verbose).
    static void SetEchoToStderr(bool echo);
};

// Collects log lines while alive; tests use it to assert on what was logged.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Entry
    {
        LogLevel level;
        std::string text;
        std::string stack;
    };
    const std::vector<Entry>& Entries() const { return m_Entries; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear() { m_Entries.clear(); }

private:
    int m_Id;
    std::vector<Entry> m_Entries;
};

}  // namespace Engine
