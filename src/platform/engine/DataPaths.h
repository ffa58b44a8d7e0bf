// Where the program keeps its files: the persistent data folder (saves, caches, logs) and the
// root of the runtime resource tree. Process-wide; the program sets both from its command line.
#pragma once

#include <filesystem>

namespace Engine
{

class DataPaths
{
public:
    // The folder given with --data-dir, else $XDG_DATA_HOME/mirova, else $HOME/.local/share/mirova.
    // Created on first use (a failure is logged and the path still answered).
    static std::filesystem::path GetPersistentDataPath();
    // An empty path returns to the default from the environment.
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // Empty until the program sets it.
    static std::filesystem::path GetResourceRoot();
    static void SetResourceRoot(const std::filesystem::path& path);
};

}  // namespace Engine
