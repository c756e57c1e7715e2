/*
 * Writes, reads and moves whole files through POSIX calls. Each public function runs an Impl
 * function and turns an exception from it into its own failure value. A write follows links to the
 * real target, fills a temporary beside it, syncs and closes that, renames it over the target and
 * last syncs the folder, so the content is on disk before it gets its final name. The temporary's
 * name carries the writer's pid, by which RemoveStaleTemporaries tells abandoned files from those
 * that may still be in use.
 */
#include "engine/io/AtomicFile.h"

#include "engine/io/internal/SystemError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bb {

namespace fs = std::filesystem;

namespace {

// The error number is an argument, so callers read errno before the formatting here can change it.
std::string Failure(std::string_view what, const fs::path& path, int error) {
    return fmt::format("{} {}: {}", what, path.string(), internal::ErrnoText(error));
}

// Retries interrupted and short writes; false with errno set on a real failure.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Creates a fresh temporary beside `target`; -1 with errno set if none could be made.
int CreateTemporary(const fs::path& target, fs::path& temporary) {
    // The pid keeps processes apart and the atomic counter keeps the threads of one process apart:
    // process 4242 writing "save.dat" first tries "save.dat.4242-0.tmp".
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += fmt::format(".{}-{}.tmp", ::getpid(), counter.fetch_add(1));
        // O_EXCL makes the open fail if the name exists, so a file already there is never written
        // into. The umask still narrows the 0666.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name is worth another attempt; any other error goes to the caller at once.
        // After 100 taken names errno is still EEXIST.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Some file systems cannot fsync a folder and say so with EINVAL; that is not a failure.
int SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // The outcome is saved before the close, which could overwrite errno.
    const int result = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return result;
}

// The file a write replaces: symbolic links are followed to their target (a link stays a link), and
// anything there that is not a regular file (a folder, a device, a pipe) is refused, not replaced.
bool ResolveTarget(const fs::path& path, fs::path& target, std::string& error) {
    target = path;
    // The limit ends a cycle of links, such as a to b and b back to a, which would otherwise be
    // followed forever.
    for (int links = 0; links < 40; ++links) {
        struct stat st {};
        // lstat looks at the link itself; stat would follow it and the link branch below would
        // never run.
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT) return true; // a new file, or the missing target of a link
            error = Failure("cannot write", target, errno);
            return false;
        }
        if (!S_ISLNK(st.st_mode)) {
            if (S_ISREG(st.st_mode)) return true;
            const std::string kind = S_ISDIR(st.st_mode) ? internal::ErrnoText(EISDIR)
                                     : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                     : S_ISFIFO(st.st_mode)                       ? "a pipe"
                                                                                  : "a socket";
            error = fmt::format("cannot write {}: it is not a regular file ({})", target.string(), kind);
            return false;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) {
            error = Failure("cannot follow the link", target, ec.value());
            return false;
        }
        // A relative link counts from the folder that holds it, not from the working directory:
        // "/data/save" linking to "old/save" becomes "/data/old/save".
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    error = fmt::format("cannot write {}: too many levels of symbolic links", path.string());
    return false;
}

WriteResult WriteFileAtomicImpl(const fs::path& requested, std::string_view bytes) {
    // An empty path or one that ends in a slash names no file to replace.
    if (!requested.has_filename()) {
        return {false, fmt::format("cannot write {}: no file name", requested.string())};
    }
    fs::path path;
    if (std::string error; !ResolveTarget(requested, path, error)) return {false, error};
    // A bare name such as "prefs" has no parent path; its folder is the working directory.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");

    fs::path temporary;
    const int fd = CreateTemporary(path, temporary);
    if (fd < 0) return {false, Failure("cannot create a temporary file for", path, errno)};

    // A replaced file keeps its permissions.
    struct stat old {};
    // This comes before the rename, so the new content does not appear at the path with the
    // default permissions first. The mask keeps the permission bits and drops the file type. For a
    // new file stat fails and the mode from the open stays.
    if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

    std::string error;
    // The sync must come before the rename: otherwise a crash could leave the final name on a file
    // whose data had not reached the disk.
    if (!WriteAll(fd, bytes)) {
        error = Failure("cannot write", temporary, errno);
    } else if (::fsync(fd) != 0) {
        error = Failure("cannot sync", temporary, errno);
    }
    // The descriptor is closed after a failure too, but the first error is the one kept. A close
    // can itself report a write that failed late, so it also decides whether the rename may go
    // ahead.
    if (::close(fd) != 0 && error.empty()) error = Failure("cannot close", temporary, errno);
    // A rename is atomic only within one file system, which is why the temporary was made in the
    // target's own folder.
    if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Failure("cannot rename the temporary file over", path, errno);
    }
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return {false, error};
    }
    // The new name is an entry in the folder, so it is durable only once the folder is synced. The
    // temporary no longer exists at this point, and there is nothing to remove on failure.
    if (const int syncError = SyncFolder(folder); syncError != 0) {
        return {false, Failure("written but cannot sync the folder", folder, syncError)};
    }
    return {true, {}};
}

std::optional<std::string> ReadWholeFileImpl(const fs::path& path, std::string* error, std::size_t maxBytes) {
    // Non-blocking so that a FIFO without a writer reads as empty instead of hanging.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (error != nullptr) *error = Failure("cannot open", path, errno);
        return std::nullopt;
    }
    std::string content;
    struct stat info {};
    // The size is only a hint to save reallocations; the loop reads to the end whatever it says.
    // The cap keeps a huge reported size from reserving more than maxBytes.
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        content.reserve(std::min(static_cast<std::size_t>(info.st_size), maxBytes));
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            if (error != nullptr) *error = Failure("cannot read", path, errno);
            ::close(fd);
            return std::nullopt;
        }
        // Checked before the append, so the content never grows past maxBytes. A file of exactly
        // maxBytes still passes.
        if (content.size() + static_cast<std::size_t>(got) > maxBytes) {
            if (error != nullptr) *error = fmt::format("{} is larger than {} bytes", path.string(), maxBytes);
            ::close(fd);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

// Renames without replacing an existing `to`; errno EEXIST if `to` is taken.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // These three errors mean the kernel or file system lacks the flag, so the fallback is tried.
    // Any other error, EEXIST included, is the real answer.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
#endif
    // No atomic form here: check first, accepting the small race.
    if (::access(to.c_str(), F_OK) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

fs::path MoveAsideImpl(const fs::path& file, std::string* error) {
    for (int n = 1; n <= 100000; ++n) {
        fs::path candidate = file;
        candidate += fmt::format(".corrupt-{}", n);
        if (RenameNoReplace(file, candidate)) return candidate;
        // Only a taken name moves on to the next number; another error would repeat for every
        // candidate.
        if (errno != EEXIST) {
            if (error != nullptr) *error = Failure("cannot move aside", file, errno);
            return {};
        }
    }
    if (error != nullptr) *error = fmt::format("cannot move aside {}: every name is taken", file.string());
    return {};
}

// The pid in a temporary's name "<name>.<pid>-<n>.tmp", or 0 if the name is not one.
pid_t TemporaryOwner(const std::string& name) {
    if (!name.ends_with(".tmp")) return 0;
    const std::size_t dash = name.rfind('-');
    // The search runs backwards from the last dash, so dots and dashes in the file's own name do
    // no harm: "my-save.dat.4242-7.tmp" gives pid 4242 and n 7.
    const std::size_t dot = name.rfind('.', dash == std::string::npos ? 0 : dash);
    if (dash == std::string::npos || dot == std::string::npos || dot == 0) return 0;
    const auto digits = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view pid = std::string_view(name).substr(dot + 1, dash - dot - 1);
    const std::string_view n = std::string_view(name).substr(dash + 1, name.size() - 4 - dash - 1);
    // At most nine digits keep the value within the range of stol and of a 32-bit pid.
    if (!digits(pid) || !digits(n) || pid.size() > 9) return 0;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

std::size_t RemoveStaleTemporariesImpl(const fs::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const pid_t owner = TemporaryOwner(entry.path().filename().string());
        // Files with our own pid are skipped because another thread may be writing one right now.
        if (owner <= 0 || owner == ::getpid() || !entry.is_regular_file(ec)) continue;
        // Alive, or not ours to ask about: it may still be writing.
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

} // namespace

std::size_t RemoveStaleTemporaries(const fs::path& folder) {
    try {
        return RemoveStaleTemporariesImpl(folder);
    } catch (const std::exception&) {
        return 0; // a folder that cannot be listed has nothing we can tidy
    }
}

WriteResult WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    try {
        return WriteFileAtomicImpl(path, bytes);
    } catch (const std::exception& e) {
        return {false, fmt::format("cannot write {}: {}", path.string(), e.what())};
    }
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string* error, std::size_t maxBytes) {
    try {
        return ReadWholeFileImpl(path, error, maxBytes);
    } catch (const std::exception& e) {
        if (error != nullptr) *error = fmt::format("cannot read {}: {}", path.string(), e.what());
        return std::nullopt;
    }
}

fs::path MoveAside(const fs::path& file, std::string* error) {
    try {
        // Building the candidate names can throw, for example when memory runs out; the caller
        // then gets the same empty path as for other failures.
        return MoveAsideImpl(file, error);
    } catch (const std::exception& e) {
        if (error != nullptr) *error = fmt::format("cannot move aside {}: {}", file.string(), e.what());
        return {};
    }
}

} // namespace bb
