// FileLogHelper: the file copy of the engine log. Made once at start-up, when the data folder is
// known: it keeps the last run's log as "previous.log" and writes every line of this run to
// "current.log" in that folder, each as "[time][type] message\nstack\n". Files it cannot write are
// ignored (a log sink that logged its own failures would feed itself). Depends on the engine log
// and FileSystem.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "platform/engine/Log.h"

namespace Mirova
{

class FileLogHelper
{
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Rotates the files (removes "previous.log", renames "current.log" to it; errors ignored),
    // starts "current.log" empty and subscribes to the engine log. `clock` stamps the lines (the
    // wall clock when none).
    explicit FileLogHelper(const std::filesystem::path& dataFolder, Clock clock = {});
    ~FileLogHelper();
    FileLogHelper(const FileLogHelper&) = delete;
    FileLogHelper& operator=(const FileLogHelper&) = delete;

    const std::string& CurrentLogPath() const { return m_CurrentLogPath; }
    const std::string& PreviousLogPath() const { return m_PreviousLogPath; }

    // One line's text: "[yyyy-MM-dd HH:mm:ss.fff][Type] message\nstack\n", the time local, the type
    // Log, Warning, Error, Assert or Exception, "<Empty Message>" and "<Empty StackTrace>" for
    // empty parts.
    static std::string FormatLine(const Engine::LogLine& line, std::chrono::system_clock::time_point when);
    // The file's name for a level: Info lines are "Log".
    static const char* TypeName(Engine::LogLevel level);

private:
    void Append(const Engine::LogLine& line);

    std::string m_CurrentLogPath;
    std::string m_PreviousLogPath;
    Clock m_Clock;
    // Lines may come from worker threads; each is appended whole.
    std::mutex m_Mutex;
    int m_Subscription = -1;
};

}  // namespace Mirova
