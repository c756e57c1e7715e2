// A fault-injecting layer over the system calls the game's file code makes, loaded with LD_PRELOAD
// into the real binary by the I/O fault tests. BUGBOUND_FAULT picks the fault and
// BUGBOUND_FAULT_PATH the paths it hits (those that contain it):
//   enospc  writes to such a file fail with "No space left on device" (the disk is full), or only
//           those past BUGBOUND_FAULT_AFTER bytes of them (the disk fills while the game runs)
//   eacces  opening such a file fails with "Permission denied"
//   erofs   creating, renaming or removing such a path fails with "Read-only file system"
// Everything else goes to the system as it is.

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Fault { None, NoSpace, Denied, ReadOnly };

Fault Chosen() {
    static const Fault fault = [] {
        const char* f = std::getenv("BUGBOUND_FAULT");
        if (f == nullptr) return Fault::None;
        if (std::strcmp(f, "enospc") == 0) return Fault::NoSpace;
        if (std::strcmp(f, "eacces") == 0) return Fault::Denied;
        if (std::strcmp(f, "erofs") == 0) return Fault::ReadOnly;
        return Fault::None;
    }();
    return fault;
}

bool Hits(Fault fault, const char* path) {
    const char* part = std::getenv("BUGBOUND_FAULT_PATH");
    return Chosen() == fault && path != nullptr && part != nullptr && *part != '\0' &&
           std::strstr(path, part) != nullptr;
}

bool HitsFd(Fault fault, int fd) {
    if (Chosen() != fault) return false;
    char link[64], target[PATH_MAX + 1];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, PATH_MAX);
    if (n <= 0) return false;
    target[n] = '\0';
    return Hits(fault, target);
}

template <class F> F Next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

int Refuse(int error) {
    errno = error;
    return -1;
}

bool Writes(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

int OpenChecked(const char* name, const char* path, int flags, mode_t mode) {
    if (Hits(Fault::Denied, path)) return Refuse(EACCES);
    if (Writes(flags) && Hits(Fault::ReadOnly, path)) return Refuse(EROFS);
    using Open = int (*)(const char*, int, ...);
    return Next<Open>(name)(path, flags, mode);
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(args, mode_t) : 0;
    va_end(args);
    return OpenChecked("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) != 0 ? va_arg(args, mode_t) : 0;
    va_end(args);
    return OpenChecked("open64", path, flags, mode);
}

} // extern "C"

namespace {

// False once `size` more bytes to a full-disk file would pass BUGBOUND_FAULT_AFTER in all.
bool Fits(size_t size) {
    static const long long room = [] {
        const char* after = std::getenv("BUGBOUND_FAULT_AFTER");
        return after != nullptr ? std::atoll(after) : 0;
    }();
    static long long written = 0;
    if (written + static_cast<long long>(size) > room) return false;
    written += static_cast<long long>(size);
    return true;
}

} // namespace

extern "C" {

ssize_t write(int fd, const void* buffer, size_t size) {
    if (HitsFd(Fault::NoSpace, fd) && !Fits(size)) return Refuse(ENOSPC);
    return Next<ssize_t (*)(int, const void*, size_t)>("write")(fd, buffer, size);
}

// The C library's streams write with its own internal calls, out of reach of write() above.
size_t fwrite(const void* buffer, size_t size, size_t count, FILE* stream) {
    if (HitsFd(Fault::NoSpace, ::fileno(stream)) && !Fits(size * count)) {
        errno = ENOSPC;
        return 0;
    }
    return Next<size_t (*)(const void*, size_t, size_t, FILE*)>("fwrite")(buffer, size, count, stream);
}

int fputs(const char* text, FILE* stream) {
    if (HitsFd(Fault::NoSpace, ::fileno(stream)) && !Fits(std::strlen(text))) {
        errno = ENOSPC;
        return EOF;
    }
    return Next<int (*)(const char*, FILE*)>("fputs")(text, stream);
}

int rename(const char* from, const char* to) {
    if (Hits(Fault::ReadOnly, from) || Hits(Fault::ReadOnly, to)) return Refuse(EROFS);
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    if (Hits(Fault::ReadOnly, from) || Hits(Fault::ReadOnly, to)) return Refuse(EROFS);
    return Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fromDir, from, toDir, to,
                                                                                    flags);
}

int unlink(const char* path) {
    if (Hits(Fault::ReadOnly, path)) return Refuse(EROFS);
    return Next<int (*)(const char*)>("unlink")(path);
}

int mkdir(const char* path, mode_t mode) {
    if (Hits(Fault::ReadOnly, path)) return Refuse(EROFS);
    return Next<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

} // extern "C"
