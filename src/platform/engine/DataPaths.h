// Where the program keeps its files: the persistent data folder (saves, caches, logs) and the
// root of the runtime resource tree. Process-wide; the program sets both from its command line.
#pragma once

#include <filesystem>
#include <string>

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
    // The start-up check of that folder, made once before anything is saved there: it is a
    // folder or can be made one, it can be listed, the stores' saves in it (and their previous
    // copies) can be read, and a file can be written in it. Empty when so, else one line
    // naming the folder and the reason ("cannot use the data folder '/x': it is a file, not a
    // folder"). Logs nothing.
    static std::string CheckPersistentDataPath();

    // Empty until the program sets it.
    static std::filesystem::path GetResourceRoot();
    static void SetResourceRoot(const std::filesystem::path& path);
};

}  // namespace Engine
