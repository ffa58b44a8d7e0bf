// Log dispatch. A subscriber that unsubscribes (or subscribes) while a line is being
// delivered takes effect from the next line on.
#include "platform/engine/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace Engine
{
namespace
{
// Ids count up from 1 and are not handed out again, so unsubscribing twice cannot remove a later
// subscriber.
struct Registry
{
    std::vector<std::pair<int, Log::Subscriber>> subscribers;
    int nextId = 1;
    bool echo = false;
};

Registry& GetRegistry()
{
    // Built on first use, so logging or subscribing from another file's static initialiser finds a
    // ready registry.
    static Registry registry;
    return registry;
}
}  // namespace

const char* LogLevelName(LogLevel level)
{
    switch (level)
    {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Assert: return "Assert";
        case LogLevel::Exception: return "Exception";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

bool Log::Assert(bool condition, std::string_view text)
{
    if (!condition)
        Write(LogLevel::Assert, text);
    return condition;
}

void Log::Exception(std::string_view what, std::string_view stack) { Write(LogLevel::Exception, what, stack); }

void Log::Write(LogLevel level, std::string_view text, std::string_view stack)
{
    Registry& registry = GetRegistry();
    if (registry.echo)
    {
        // A string_view need not end in a null, so the length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
        if (!stack.empty())
            std::fprintf(stderr, "%.*s\n", static_cast<int>(stack.size()), stack.data());
    }
    // The line holds views of the caller's text, valid only during this call; a subscriber that
    // keeps a line must copy it, as LogCapture does.
    LogLine line{level, text, stack};
    // Copy: a subscriber may change the list while we walk it.
    auto subscribers = registry.subscribers;
    // Calling an empty std::function throws, so a subscriber registered empty is passed over.
    for (auto& [id, subscriber] : subscribers)
        if (subscriber)
            subscriber(line);
}

int Log::Subscribe(Subscriber subscriber)
{
    Registry& registry = GetRegistry();
    int id = registry.nextId++;
    registry.subscribers.emplace_back(id, std::move(subscriber));
    return id;
}

void Log::Unsubscribe(int id)
{
    auto& subscribers = GetRegistry().subscribers;
    // An unknown id removes nothing.
    std::erase_if(subscribers, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetEchoToStderr(bool echo) { GetRegistry().echo = echo; }

LogCapture::LogCapture()
{
    // The subscription holds this object's address, which is why the class cannot be copied and
    // the destructor must unsubscribe.
    m_Id = Log::Subscribe([this](const LogLine& line) {
        m_Entries.push_back({line.level, std::string(line.text), std::string(line.stack)});
    });
}

LogCapture::~LogCapture() { Log::Unsubscribe(m_Id); }

bool LogCapture::Contains(std::string_view fragment) const
{
    for (const Entry& entry : m_Entries)
        if (entry.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const
{
    // Level and fragment must match in the same entry; an error and a separate line with the text
    // do not count together.
    for (const Entry& entry : m_Entries)
        if (entry.level == level && entry.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

}  // namespace Engine
