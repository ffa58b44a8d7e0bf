// Data-folder resolution. The environment is read when the folder is first needed after a reset,
// so tests can point it elsewhere; creation is retried until it succeeds once per chosen path.
#include "platform/engine/DataPaths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/FileSystem.h"
#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SettingsStore.h"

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

// The chosen folder and whether it was made already. The lock is never held while logging: a
// log subscriber (the log file) may ask for this path.
fs::path ChosenPath(bool& created)
{
    State& state = GetState();
    fs::path path;
    {
        std::lock_guard lock(state.mutex);
        path = state.persistent;
        created = state.created;
    }
    return path.empty() ? DefaultPersistentDataPath() : path;
}

void Remember(const fs::path& path, bool created)
{
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    if (state.persistent.empty() || state.persistent == path)
    {
        state.persistent = path;
        state.created = created;
    }
}
}  // namespace

fs::path DataPaths::GetPersistentDataPath()
{
    bool created = false;
    fs::path path = ChosenPath(created);
    if (!created)
        created = FileSystem::CreateDirectories(path);
    Remember(path, created);
    return path;
}

std::string DataPaths::CheckPersistentDataPath()
{
    bool created = false;
    const fs::path path = ChosenPath(created);
    const std::string settings = SettingsStore::kFileName;
    const std::string prefs = PreferenceStore::kFileName;
    const std::string saves[] = {settings, FileSystem::BackupPathOf(settings).string(), prefs,
                                 FileSystem::BackupPathOf(prefs).string()};
    const std::string why = FileSystem::CheckFolder(path, saves);
    if (!why.empty())
        return fmt::format("cannot use the data folder '{}': {}", path.string(), why);
    Remember(path, true);
    return {};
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
