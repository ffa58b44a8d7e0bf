// FileLogHelper: rotation at start and one append per log line.
#include "analytics/FileLogHelper.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>
#include <utility>

#include "platform/engine/FileSystem.h"

namespace Mirova
{
namespace
{
std::string ForwardSlashes(const std::filesystem::path& path)
{
    // Normalising drops parts such as "./", and the generic form uses "/" on every platform:
    // "data/./current.log" becomes "data/current.log".
    return path.lexically_normal().generic_string();
}
}  // namespace

FileLogHelper::FileLogHelper(const std::filesystem::path& dataFolder, Clock clock)
    : m_CurrentLogPath(ForwardSlashes(dataFolder / "current.log")),
      m_PreviousLogPath(ForwardSlashes(dataFolder / "previous.log")),
      m_Clock(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); }))
{
    // Before subscribing: nothing this run logs may land in the file that is about to move.
    Engine::FileSystem::RemoveFile(m_PreviousLogPath);
    // The old target is removed first, so the rename does not depend on how the platform treats an
    // existing file.
    Engine::FileSystem::Rename(m_CurrentLogPath, m_PreviousLogPath);
    Engine::FileSystem::AppendText(m_CurrentLogPath, {});
    // Subscribing comes last because a line may arrive at once and Append needs the paths and
    // clock ready. The callback holds `this`, so the object has to stay at one address.
    m_Subscription = Engine::Log::Subscribe([this](const Engine::LogLine& line) { Append(line); });
}

FileLogHelper::~FileLogHelper()
{
    // Ends the callbacks that use `this` before the members are destroyed.
    Engine::Log::Unsubscribe(m_Subscription);
}

const char* FileLogHelper::TypeName(Engine::LogLevel level)
{
    return level == Engine::LogLevel::Info ? "Log" : Engine::LogLevelName(level);
}

std::string FileLogHelper::FormatLine(const Engine::LogLine& line, std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    // The remainder is negative for a time before 1970; adding 1000 and wrapping below keeps it
    // within 0 to 999: -250 becomes 750, 250 stays 250.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
    const std::string_view text = line.text.empty() ? std::string_view("<Empty Message>") : line.text;
    const std::string_view stack = line.stack.empty() ? std::string_view("<Empty StackTrace>") : line.stack;
    return fmt::format("[{:%Y-%m-%d %H:%M:%S}.{:03}][{}] {}\n{}\n", local, (millis + 1000) % 1000,
                       TypeName(line.level), text, stack);
}

void FileLogHelper::Append(const Engine::LogLine& line)
{
    // Formatting happens outside the lock, which covers just the file write. A supplied clock must
    // therefore bear calls from several threads, and neighbouring lines may land slightly out of
    // time order.
    const std::string text = FormatLine(line, m_Clock());
    std::lock_guard lock(m_Mutex);
    Engine::FileSystem::AppendText(m_CurrentLogPath, text);
}

}  // namespace Mirova
