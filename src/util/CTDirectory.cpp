// CTDirectory over Engine::FileSystem.
#include "util/CTDirectory.h"

#include "platform/engine/FileSystem.h"

namespace Mirova
{
using Engine::FileSystem;

bool CTDirectory::Exists(const std::filesystem::path& path)
{
    // A path that names a plain file answers false.
    return FileSystem::IsDirectory(path);
}

bool CTDirectory::CreateDirectory(const std::filesystem::path& path)
{
    // True means the directory is there afterwards, not that this call made it.
    return FileSystem::CreateDirectories(path);
}

bool CTDirectory::Delete(const std::filesystem::path& path, bool recursive)
{
    return FileSystem::RemoveDirectory(path, recursive);
}

}  // namespace Mirova
