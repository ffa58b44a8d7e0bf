// Directory helpers the game calls by name; thin answers over Engine::FileSystem.
#pragma once

#include <filesystem>

namespace Mirova
{

class CTDirectory
{
public:
    static bool Exists(const std::filesystem::path& path);
    // Creates the directory and any missing parents; an existing one is no error (true).
    static bool CreateDirectory(const std::filesystem::path& path);
    // False when the directory does not exist; else deletes it (with its contents when
    // recursive; a non-empty one without recursive is refused, false) and answers true.
    static bool Delete(const std::filesystem::path& path, bool recursive = false);
};

}  // namespace Mirova
