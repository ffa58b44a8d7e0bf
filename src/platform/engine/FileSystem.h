// The engine's one door to the file system: whole-file reads and writes, crash-safe replacement
// of a file, moving damaged files aside, and directory chores. Built on std::filesystem and POSIX
// (fsync); nothing here throws, failures answer false/none and write a log line.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class FileSystem
{
public:
    using Path = std::filesystem::path;

    // None when the path is missing, not a regular file or unreadable (unreadable is logged).
    static std::optional<std::string> ReadAllText(const Path& path);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const Path& path);

    // Plain truncate-and-write; a crash midway can leave a partial file. Use WriteAtomic for state.
    static bool WriteAllText(const Path& path, std::string_view text);
    static bool WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes);

    // Replaces `path` so that a crash at any point leaves either the old or the new contents:
    // temp file in the same folder, fsync, rename over the target, fsync the folder. With
    // keepPrevious the current target (if any) is kept as "<path>.bak"; the target itself stays
    // in place until the rename, so there is never a moment with no main file, and a failed
    // write (a full disk) leaves the target as it was. A failure is logged, or, when `error` is
    // given, said there instead (a caller that retries logs it once).
    static bool WriteAtomic(const Path& path, std::string_view bytes, bool keepPrevious,
                            std::string* error = nullptr);

    // Appends `text` to `path` (made when missing) in one write. Logs nothing, so a log sink can
    // use it; answers false on any failure.
    static bool AppendText(const Path& path, std::string_view text);
    // Renames a file, replacing `to`; logs nothing (false when it failed or `from` is missing).
    static bool Rename(const Path& from, const Path& to);

    static bool Exists(const Path& path);
    static bool IsDirectory(const Path& path);
    // True when the directory exists afterwards (an existing one is no error). A failure is
    // logged, or said in `error` when given.
    static bool CreateDirectories(const Path& path, std::string* error = nullptr);
    // Removes a file (never a directory); false when it was missing or could not be removed.
    static bool RemoveFile(const Path& path);
    // Removes a directory (with its contents when recursive); false when missing, not a
    // directory, not empty without recursive, or on error.
    static bool RemoveDirectory(const Path& path, bool recursive);
    static bool Copy(const Path& from, const Path& to, bool overwrite);
    // The last-write instant; render it with the local time zone where a local time is wanted.
    static std::optional<std::chrono::system_clock::time_point> GetLastWriteTime(const Path& path);

    // Renames a damaged file to "<path>.damaged-YYYYMMDD-HHMMSS[-N]" (local time), never replacing
    // an existing file, and logs a warning naming both names and the reason. Answers the new name,
    // or none (logged as an error) when the file could not be moved.
    static std::optional<Path> MoveAside(const Path& path, std::string_view reason);

    // Judges a candidate file's text: empty when sound, else why not.
    using Validator = std::function<std::string(std::string_view text)>;
    enum class ReadOutcome
    {
        Main,      // the file itself was sound
        Backup,    // the file was missing or damaged; "<path>.bak" was sound
        Defaults,  // no sound copy (nothing on disk is a first run and is not logged)
        Stuck,     // a damaged copy could not be moved aside; writing now could destroy it
        // A copy is there but cannot be read (permissions, a folder of that name, an I/O error).
        // It is not damaged: it is left in place, no older copy is used in its stead, and
        // writing now would replace it.
        Unreadable,
    };
    // Loads a store file with recovery: the file, else its ".bak". A copy that is present but
    // unsound is moved aside (never deleted) before the next is tried; one that cannot be read
    // stops the search (logged). `validate` keeps what it parsed from the copy it accepts.
    static ReadOutcome ReadWithBackup(const Path& path, const Validator& validate);

    // Whether `folder` can keep files that are read and replaced there: it is a folder or can be
    // made one, it can be listed, each of `files` (names in it) that is present can be read, and
    // a new file can be written in it. Empty when so, else why not ("it is a file, not a
    // folder"). Makes the folder when missing; leaves nothing else behind; logs nothing.
    static std::string CheckFolder(const Path& folder, std::span<const std::string> files);

    // Tests: every write of file contents fails with errno `error` (ENOSPC: a full disk) after
    // the file is opened, until called with 0. Renames, removals and reads go on as normal.
    static void SimulateWriteFailure(int error);

    static Path BackupPathOf(const Path& path);
};

}  // namespace Engine
