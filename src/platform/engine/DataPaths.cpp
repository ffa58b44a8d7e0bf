// Data-folder resolution. The environment is read when the folder is first needed after a reset,
// so tests can point it elsewhere; creation is retried until it succeeds once per chosen path.
#include "platform/engine/DataPaths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"

namespace Engine
{
namespace fs = std::filesystem;

namespace
{
struct State
{
    std::mutex mutex;
    fs::path persistent;  // empty: resolve from the environment
    bool created = false;
    fs::path resourceRoot;
};

State& GetState()
{
    static State state;
    return state;
}

fs::path Absolute(const fs::path& path)
{
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.lexically_normal();
}

fs::path DefaultPersistentDataPath()
{
    // Relative XDG paths are invalid by the base-directory rules and are ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "mirova";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0')
        return fs::path(home) / ".local" / "share" / "mirova";
    fs::path fallback = Absolute("mirova-data");
    Log::Warning(
        fmt::format("Neither XDG_DATA_HOME nor HOME is set; keeping data in '{}'", fallback.string()));
    return fallback;
}
}  // namespace

fs::path DataPaths::GetPersistentDataPath()
{
    // The lock is never held while logging: a log subscriber (the log file) may ask for this path.
    State& state = GetState();
    fs::path path;
    bool created = false;
    {
        std::lock_guard lock(state.mutex);
        path = state.persistent;
        created = state.created;
    }
    if (path.empty())
        path = DefaultPersistentDataPath();
    if (!created)
        created = FileSystem::CreateDirectories(path);
    std::lock_guard lock(state.mutex);
    if (state.persistent.empty() || state.persistent == path)
    {
        state.persistent = path;
        state.created = created;
    }
    return path;
}

void DataPaths::SetPersistentDataPath(const fs::path& path)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.persistent = path.empty() ? fs::path() : Absolute(path);
    state.created = false;
}

fs::path DataPaths::GetResourceRoot()
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.resourceRoot;
}

void DataPaths::SetResourceRoot(const fs::path& path)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.resourceRoot = path;
}

}  // namespace Engine
