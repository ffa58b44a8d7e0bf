// File helpers the game calls by name; thin answers over Engine::FileSystem, which logs failures.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Mirova
{

class CTFile
{
public:
    // True for an existing file; false for a directory.
    static bool Exists(const std::filesystem::path& path);
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
    static bool WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // Refuses (false, logged) to replace an existing file unless asked to.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to,
                     bool overwrite = false);
    // The last-write instant; convert with the local time zone for the local last-write time.
    static std::optional<std::chrono::system_clock::time_point> GetLastWriteTime(
        const std::filesystem::path& path);
    // False when the file does not exist (or could not be deleted); else deletes it.
    static bool Delete(const std::filesystem::path& path);
};

}  // namespace Mirova
