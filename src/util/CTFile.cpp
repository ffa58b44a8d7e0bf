// CTFile over Engine::FileSystem.
#include "util/CTFile.h"

#include "platform/engine/FileSystem.h"

namespace Mirova
{
using Engine::FileSystem;

bool CTFile::Exists(const std::filesystem::path& path)
{
    // The second test rules out directories, which also exist as paths. The two queries are
    // separate, so the answer can be out of date by the time the path is used.
    return FileSystem::Exists(path) && !FileSystem::IsDirectory(path);
}

std::optional<std::string> CTFile::ReadAllText(const std::filesystem::path& path)
{
    // Test the optional before use: an empty string inside it is a value, not a failure.
    return FileSystem::ReadAllText(path);
}

bool CTFile::WriteAllText(const std::filesystem::path& path, std::string_view text)
{
    return FileSystem::WriteAllText(path, text);
}

std::optional<std::vector<std::uint8_t>> CTFile::ReadAllBytes(const std::filesystem::path& path)
{
    return FileSystem::ReadAllBytes(path);
}

bool CTFile::WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    return FileSystem::WriteAllBytes(path, bytes);
}

bool CTFile::Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite)
{
    return FileSystem::Copy(from, to, overwrite);
}

std::optional<std::chrono::system_clock::time_point> CTFile::GetLastWriteTime(
    const std::filesystem::path& path)
{
    // The instant is on the system clock, so it compares directly with system_clock::now().
    return FileSystem::GetLastWriteTime(path);
}

bool CTFile::Delete(const std::filesystem::path& path)
{
    return FileSystem::RemoveFile(path);
}

}  // namespace Mirova
