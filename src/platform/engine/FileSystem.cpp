// File operations over std::filesystem (error codes only) and POSIX descriptors where data must
// reach the disk (fsync of files and folders). Every failure is logged with the path and cause.
#include "platform/engine/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Engine
{
namespace fs = std::filesystem;

namespace
{
// Takes the number as an argument so that callers can turn errno into text before close() has a
// chance to overwrite it.
std::string ErrnoText(int error)
{
    return std::error_code(error, std::generic_category()).message();
}

// Appends to the whole name and does not replace the extension: "save.json" becomes
// "save.json.tmp". The result stays in the same folder, which lets it be renamed over the original
// within one file system.
fs::path WithSuffix(const fs::path& path, std::string_view suffix)
{
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

fs::path FolderOf(const fs::path& path)
{
    // A bare "save.json" has an empty parent path, which open() would refuse; "." names the same
    // folder.
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// Present at all, a dangling symlink included: such a name must never be replaced blindly.
bool Present(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool IsRegularFile(const fs::path& path)
{
    // Follows symlinks, so a link to a regular file counts. A missing path or a failed lookup
    // answers false.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The whole file, or none with `why` saying what stopped the read (a missing file is for the
// caller to tell apart).
template <typename Buffer>
std::optional<Buffer> ReadFile(const fs::path& path, std::string& why)
{
    // Checked before open() because opening a named pipe for reading would block until a writer
    // appears.
    if (!IsRegularFile(path))
    {
        why = "not a regular file";
        return std::nullopt;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        why = ErrnoText(errno);
        return std::nullopt;
    }
    Buffer contents;
    char chunk[64 * 1024];
    for (;;)
    {
        // Reads until end of file without asking for the size first, so a file that changes length
        // meanwhile is still read to its end.
        ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
        {
            why = ErrnoText(errno);
            ::close(fd);
            // What was read so far is dropped, so a caller does not mistake part of a file for all
            // of it.
            return std::nullopt;
        }
        if (count == 0)
            break;
        contents.insert(contents.end(), chunk, chunk + count);
    }
    ::close(fd);
    return contents;
}

// A missing path or one that is not a regular file gives no value and no log line; a failed read
// of an existing file is logged. An empty file is a success and gives an empty buffer.
template <typename Buffer>
std::optional<Buffer> ReadAll(const fs::path& path)
{
    if (!IsRegularFile(path))
        return std::nullopt;
    std::string why;
    std::optional<Buffer> contents = ReadFile<Buffer>(path, why);
    if (!contents)
        Log::Error(fmt::format("Could not read '{}': {}", path.string(), why));
    return contents;
}

// Set by tests: writes fail with this errno once their file is open.
std::atomic<int> g_WriteFault{0};

// Writes the whole buffer to a fresh (truncated) file; with sync the data is on disk when this
// answers true. On failure `error` says which step failed.
bool WriteFile(const fs::path& path, const void* data, std::size_t size, bool sync, std::string& error)
{
    // O_TRUNC empties an existing file at once, so any later failure leaves it short. WriteAtomic
    // therefore passes a temporary name here and not the target.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        error = "open: " + ErrnoText(errno);
        return false;
    }
    // Tested after the open so that the file is already created or emptied, as it would be when a
    // real write fails on a full disk.
    if (int fault = g_WriteFault.load())
    {
        error = "write: " + ErrnoText(fault);
        ::close(fd);
        return false;
    }
    const char* next = static_cast<const char*>(data);
    std::size_t left = size;
    // write() may take less than it was given. If it takes 6 of 10 bytes, next moves on by 6 and
    // the loop writes the remaining 4.
    while (left > 0)
    {
        ssize_t count = ::write(fd, next, left);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
        {
            error = "write: " + ErrnoText(errno);
            ::close(fd);
            return false;
        }
        next += count;
        left -= static_cast<std::size_t>(count);
    }
    // A successful write() may have reached only the system's cache; fsync waits for the device
    // and reports errors found there.
    if (sync && ::fsync(fd) != 0)
    {
        error = "fsync: " + ErrnoText(errno);
        ::close(fd);
        return false;
    }
    // Some file systems, network ones among them, report a failed write only at close, so its
    // result counts too.
    if (::close(fd) != 0)
    {
        error = "close: " + ErrnoText(errno);
        return false;
    }
    return true;
}

// Writes over the file in place and without a sync: an interruption can leave it empty or cut
// short. WriteAtomic is the one that keeps the old contents until the new ones are complete.
bool WritePlain(const fs::path& path, const void* data, std::size_t size)
{
    std::string error;
    if (WriteFile(path, data, size, false, error))
        return true;
    Log::Error(fmt::format("Could not write '{}': {}", path.string(), error));
    return false;
}

// Makes renames and creations inside the folder durable.
bool SyncPath(const fs::path& path, int flags, std::string& error)
{
    // The flags let one function serve both a folder (O_DIRECTORY) and a copied file; a read-only
    // descriptor is enough for fsync.
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
    {
        error = "open: " + ErrnoText(errno);
        return false;
    }
    bool synced = ::fsync(fd) == 0;
    if (!synced)
        error = "fsync: " + ErrnoText(errno);
    ::close(fd);
    return synced;
}

// Keeps the current target as "<path>.bak" without ever removing the target: a hard link (or a
// synced copy where links are not supported) is staged, then renamed over the old backup.
void KeepPreviousCopy(const fs::path& path)
{
    const fs::path backup = FileSystem::BackupPathOf(path);
    const fs::path staging = WithSuffix(backup, ".tmp");
    std::error_code ec;
    // A staging file left by an interrupted save would make create_hard_link fail because the name
    // is taken.
    fs::remove(staging, ec);
    ec.clear();
    // The link is a second name for the same data. WriteAtomic later renames a new file over the
    // target's name, so the old data stays reachable through this one. Writing into the target in
    // place would change both.
    fs::create_hard_link(path, staging, ec);
    std::string error;
    if (ec)
    {
        ec.clear();
        // Unlike a link, a copy is new data, so it has to be synced before it may replace the old
        // backup.
        fs::copy_file(path, staging, fs::copy_options::overwrite_existing, ec);
        if (!ec && !SyncPath(staging, O_RDONLY, error))
            ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec)
        fs::rename(staging, backup, ec);
    // A missing backup does not stop the save: the function only warns, clears away the staging
    // file and returns.
    if (ec)
    {
        Log::Warning(fmt::format("Could not keep the previous copy of '{}' as '{}': {}", path.string(),
                                 backup.string(), error.empty() ? ec.message() : error));
        fs::remove(staging, ec);
    }
}

// Eight digits of date, a hyphen and six of time in the local zone, so names sort by time. The
// local clock can repeat an hour when it is set back; MoveAside copes by adding a number.
std::string LocalStamp(std::chrono::system_clock::time_point when)
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Gives `from` the name `to` only if `to` is still free. A hard link fails rather than replace;
// where links are not possible (directories, some file systems) a rename after a check is used.
bool RenameWithoutReplacing(const fs::path& from, const fs::path& to, std::error_code& ec)
{
    fs::create_hard_link(from, to, ec);
    if (ec == std::errc::file_exists)
        return false;
    if (ec)
    {
        ec.clear();
        if (Present(to))
        {
            ec = std::make_error_code(std::errc::file_exists);
            return false;
        }
        fs::rename(from, to, ec);
        return !ec;
    }
    // Both names now refer to the file; removing the old one completes the move.
    fs::remove(from, ec);
    if (ec)
    {
        // The old name could not be removed, so the new one is taken back and the file is not left
        // under two names. The separate error code keeps the first cause in ec for the caller.
        std::error_code ignored;
        fs::remove(to, ignored);
        return false;
    }
    return true;
}

// A copy's verdict: sound (both empty), damaged (`damage` says why) or not readable at all
// (`unreadable` says why; such a copy is not judged).
struct Verdict
{
    std::string damage;
    std::string unreadable;
};

// The validator answers with the reason for damage, or an empty string for sound text. It is
// called only when the whole file was read.
Verdict Judge(const fs::path& path, const FileSystem::Validator& validate)
{
    std::string why;
    std::optional<std::string> text = ReadFile<std::string>(path, why);
    if (!text)
        return {{}, why};
    return {validate(*text), {}};
}

// Kept apart from damage because a permission or device error says nothing about the contents, so
// the file is not moved aside.
FileSystem::ReadOutcome ReportUnreadable(const fs::path& path, const std::string& why)
{
    Log::Error(fmt::format("Cannot read '{}': {}; it is left as it is and nothing is saved over it",
                           path.string(), why));
    return FileSystem::ReadOutcome::Unreadable;
}

// Makes, writes and removes a file of a fresh name in `folder`: empty when that worked, else why not.
// Whether the file opens for reading (why not, else empty); reads nothing, the stores read it next.
std::string OpenForReading(const fs::path& path)
{
    if (!IsRegularFile(path))
        return "not a regular file";
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return ErrnoText(errno);
    ::close(fd);
    return {};
}

std::string TryWritingIn(const fs::path& folder)
{
    std::string pattern = (folder / ".write-check-XXXXXX").string();
    // mkostemp creates a file that did not exist before and writes its real name into pattern,
    // which the steps below use as the path. WriteFile then opens it by name, so the check takes
    // the same steps as a save, the simulated fault included.
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return ErrnoText(errno);
    ::close(fd);
    std::string error;
    const char probe = '\n';
    // Not synced: a refused or full folder fails the write itself, and a sync at every start
    // would cost more than the whole check.
    const bool written = WriteFile(pattern, &probe, 1, false, error);
    std::error_code ec;
    // Removed before the result is looked at, so a failed write does not leave the test file
    // behind.
    fs::remove(pattern, ec);
    if (!written)
        return error;
    return ec ? "the test file '" + pattern + "' cannot be removed: " + ec.message() : std::string();
}
}  // namespace

std::optional<std::string> FileSystem::ReadAllText(const Path& path)
{
    return ReadAll<std::string>(path);
}

std::optional<std::vector<std::uint8_t>> FileSystem::ReadAllBytes(const Path& path)
{
    return ReadAll<std::vector<std::uint8_t>>(path);
}

bool FileSystem::WriteAllText(const Path& path, std::string_view text)
{
    return WritePlain(path, text.data(), text.size());
}

bool FileSystem::WriteAllBytes(const Path& path, std::span<const std::uint8_t> bytes)
{
    return WritePlain(path, bytes.data(), bytes.size());
}

// The order carries the guarantee: the new data is complete and synced under a temporary name,
// then the old file gets its backup, then one rename switches the target. An interruption before
// the rename leaves the old contents in place. The temporary name is fixed for a path, so saves to
// the same path must take turns.
bool FileSystem::WriteAtomic(const Path& path, std::string_view bytes, bool keepPrevious, std::string* error)
{
    // A failure is reported once: handed to the caller when it gave an error string, otherwise
    // logged.
    auto failed = [&](std::string why)
    {
        if (error)
            *error = std::move(why);
        else
            Log::Error(fmt::format("Could not save '{}': {}", path.string(), why));
        return false;
    };
    const Path temp = WithSuffix(path, ".tmp");
    std::string step;
    std::error_code ec;
    if (!WriteFile(temp, bytes.data(), bytes.size(), true, step))
    {
        fs::remove(temp, ec);
        return failed(fmt::format("temporary file '{}' failed at {}", temp.string(), step));
    }
    // Done only after the temporary file succeeded, so a failed write leaves the existing backup
    // alone. A first save has nothing to keep.
    if (keepPrevious && IsRegularFile(path))
        KeepPreviousCopy(path);
    fs::rename(temp, path, ec);
    if (ec)
    {
        // The message is built first because the remove below reuses ec and would overwrite the
        // cause.
        std::string why = fmt::format("renaming '{}' over it failed: {}", temp.string(), ec.message());
        fs::remove(temp, ec);
        return failed(std::move(why));
    }
    // The new contents are already in place, so a failure here is a warning and the save still
    // counts as done.
    if (!SyncPath(FolderOf(path), O_RDONLY | O_DIRECTORY, step))
        Log::Warning(
            fmt::format("Saved '{}' but could not sync its folder ({}); a power loss may undo the save",
                        path.string(), step));
    return true;
}

bool FileSystem::Exists(const Path& path)
{
    // Follows symlinks, so a dangling one answers false here while Present answers true.
    std::error_code ec;
    return fs::exists(path, ec);
}

bool FileSystem::IsDirectory(const Path& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool FileSystem::CreateDirectories(const Path& path, std::string* error)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    // Judged by whether the folder is there and not by ec, so one that already existed or was made
    // by another process meanwhile is a success.
    if (IsDirectory(path))
        return true;
    const std::string why = ec ? ec.message() : "a file of that name is in the way";
    if (error)
        *error = why;
    else
        Log::Error(fmt::format("Could not create directory '{}': {}", path.string(), why));
    return false;
}

// Failure shows only in the result, without a log line, and part of the text may already have been
// appended by then.
bool FileSystem::AppendText(const Path& path, std::string_view text)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = g_WriteFault.load() == 0;
    // O_APPEND places each write at the end; a short write goes on from where it stopped.
    for (std::string_view left = text; ok && !left.empty();)
    {
        const ssize_t count = ::write(fd, left.data(), left.size());
        if (count < 0 && errno == EINTR)
            continue;
        ok = count > 0;
        if (ok)
            left.remove_prefix(static_cast<std::size_t>(count));
    }
    // close() stands first so that the descriptor is released even when a write failed.
    return ::close(fd) == 0 && ok;
}

bool FileSystem::Rename(const Path& from, const Path& to)
{
    std::error_code ec;
    // Replaces an existing file at the new name and fails between different file systems. The
    // caller learns of a failure only from the result.
    fs::rename(from, to, ec);
    return !ec;
}

bool FileSystem::RemoveFile(const Path& path)
{
    std::error_code ec;
    // Looks at the name itself, so a symlink is removed and its target is kept, and a dangling
    // link can be removed too. A missing file answers false without a log line.
    fs::file_status status = fs::symlink_status(path, ec);
    if (!fs::exists(status))
        return false;
    if (fs::is_directory(status))
    {
        Log::Warning(fmt::format("Not removing '{}': it is a directory, not a file", path.string()));
        return false;
    }
    if (fs::remove(path, ec))
        return true;
    Log::Error(fmt::format("Could not remove '{}': {}", path.string(), ec.message()));
    return false;
}

bool FileSystem::RemoveDirectory(const Path& path, bool recursive)
{
    if (!IsDirectory(path))
        return false;
    std::error_code ec;
    // Without recursive, a folder that still has entries is not removed and the failure is logged.
    if (recursive)
        fs::remove_all(path, ec);
    else
        fs::remove(path, ec);
    if (!ec)
        return true;
    Log::Error(fmt::format("Could not remove directory '{}': {}", path.string(), ec.message()));
    return false;
}

bool FileSystem::Copy(const Path& from, const Path& to, bool overwrite)
{
    std::error_code ec;
    // Without overwrite, an existing target is an error: it is logged, left as it was, and the
    // answer is false.
    fs::copy_file(from, to, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
    if (!ec)
        return true;
    Log::Error(fmt::format("Could not copy '{}' to '{}': {}", from.string(), to.string(), ec.message()));
    return false;
}

std::optional<std::chrono::system_clock::time_point> FileSystem::GetLastWriteTime(const Path& path)
{
    std::error_code ec;
    fs::file_time_type written = fs::last_write_time(path, ec);
    if (ec)
        return std::nullopt;
    // File times count on their own clock, whose starting point may differ from the system
    // clock's, hence the conversion before the cast.
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(written));
}

// Tries the stamped name first, then the same with "-1" up to "-999", so several damaged files
// from one second each keep a name of their own. Answers the new path, or nothing when the file
// stayed where it was.
std::optional<FileSystem::Path> FileSystem::MoveAside(const Path& path, std::string_view reason)
{
    const std::string stem = path.string() + ".damaged-" + LocalStamp(std::chrono::system_clock::now());
    std::error_code ec;
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        Path candidate = attempt == 0 ? Path(stem) : Path(stem + "-" + std::to_string(attempt));
        if (Present(candidate))
            continue;
        if (RenameWithoutReplacing(path, candidate, ec))
        {
            Log::Warning(fmt::format("Moved damaged file '{}' aside to '{}': {}", path.string(),
                                     candidate.string(), reason));
            return candidate;
        }
        // A name taken between the check and the rename is worth another try; other errors would
        // most likely repeat under any name, so the loop stops.
        if (ec != std::errc::file_exists)
            break;
    }
    Log::Error(fmt::format("Could not move damaged file '{}' aside ({}): {}; it is left in place",
                           path.string(), reason, ec ? ec.message() : "no free name"));
    return std::nullopt;
}

// Tries the main file, then its backup, and moves a damaged one aside before going on. The text
// itself is not returned, so the validator must keep what it needs from the text it accepts. Stuck
// means that a damaged file still sits under its name, and it takes precedence over Backup and
// Defaults.
FileSystem::ReadOutcome FileSystem::ReadWithBackup(const Path& path, const Validator& validate)
{
    const Path backup = BackupPathOf(path);
    bool stuck = false;
    const bool mainPresent = Present(path);
    if (mainPresent)
    {
        Verdict verdict = Judge(path, validate);
        // The backup is not tried here: the main file may be sound and newer, and falling back
        // would invite a save over it.
        if (!verdict.unreadable.empty())
            return ReportUnreadable(path, verdict.unreadable);
        if (verdict.damage.empty())
            return ReadOutcome::Main;
        stuck = !MoveAside(path, verdict.damage);
    }
    if (!Present(backup))
    {
        // With neither file present this is simply a first start, so nothing is logged.
        if (mainPresent)
            Log::Error(fmt::format("No sound copy of '{}' is left; starting from defaults", path.string()));
        return stuck ? ReadOutcome::Stuck : ReadOutcome::Defaults;
    }
    Verdict verdict = Judge(backup, validate);
    if (!verdict.unreadable.empty())
        return ReportUnreadable(backup, verdict.unreadable);
    if (verdict.damage.empty())
    {
        Log::Warning(fmt::format("'{}' is {}; using the previous copy '{}'", path.string(),
                                 mainPresent ? "damaged" : "missing", backup.string()));
        return stuck ? ReadOutcome::Stuck : ReadOutcome::Backup;
    }
    // MoveAside stands on the left of || so that it runs even when stuck is already true; swapped,
    // the damaged backup would then stay in place.
    stuck = !MoveAside(backup, verdict.damage) || stuck;
    Log::Error(fmt::format("No sound copy of '{}' is left; starting from defaults", path.string()));
    return stuck ? ReadOutcome::Stuck : ReadOutcome::Defaults;
}

// Answers the first obstacle found, or an empty string. It makes the folder when it is absent, and
// tests writing last, once the cheaper checks have passed.
std::string FileSystem::CheckFolder(const Path& folder, std::span<const std::string> files)
{
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status))
        return fs::is_regular_file(status) ? "it is a file, not a folder" : "it is not a folder";
    if (!fs::exists(status))
    {
        fs::create_directories(folder, ec);
        if (!IsDirectory(folder))
            return "it cannot be made: " + (ec ? ec.message() : std::string("unknown error"));
    }
    // Opening the listing is the test; the entries themselves are not needed.
    fs::directory_iterator listing(folder, ec);
    if (ec)
        return "it cannot be read: " + ec.message();
    for (const std::string& name : files)
    {
        const Path file = folder / name;
        // A store that has not saved yet has no file, which is no obstacle.
        if (!Present(file))
            continue;
        if (std::string why = OpenForReading(file); !why.empty())
            return fmt::format("{} in it cannot be read: {}", name, why);
    }
    if (std::string why = TryWritingIn(folder); !why.empty())
        return "a file cannot be written in it: " + why;
    return {};
}

void FileSystem::SimulateWriteFailure(int error)
{
    // Holds for the whole process and for both WriteFile and AppendText until 0 is stored again.
    g_WriteFault.store(error);
}

FileSystem::Path FileSystem::BackupPathOf(const Path& path)
{
    // KeepPreviousCopy and ReadWithBackup both take the name from here, so the copy written is the
    // one looked for: "save.json" gives "save.json.bak".
    return WithSuffix(path, ".bak");
}

}  // namespace Engine
