// Preloaded into the game by the fault tests: counts the writes that reach the settings files and,
// at the chosen one, kills the process (optionally after writing half of it) or fails it and every
// later one as a full disk would.
//   TILETUBE_FAULT_FILE   part of the path of the files watched (the settings database's name)
//   TILETUBE_FAULT_AT     the 1-based write to act on; 0 only counts
//   TILETUBE_FAULT_MODE   "kill", "torn", "full", or "readonly" (every open of the watched files
//                         for writing is refused, as for a read-only file in a read-only folder)
//   TILETUBE_FAULT_COUNT  a file that receives the number of watched writes at exit
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

long g_count = 0;
bool g_full = false;

bool Watched(int fd) {
    const char* part = getenv("TILETUBE_FAULT_FILE");
    if (part == nullptr || *part == '\0')
        return false;
    char link[64];
    char target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    return strstr(target, part) != nullptr;
}

// What to do with this write: 0 go on, 1 kill now, 2 write half then kill, 3 fail.
int Decide(int fd) {
    if (!Watched(fd))
        return 0;
    ++g_count;
    if (g_full)
        return 3;
    const char* at = getenv("TILETUBE_FAULT_AT");
    if (at == nullptr || atol(at) != g_count)
        return 0;
    const char* mode = getenv("TILETUBE_FAULT_MODE");
    if (mode != nullptr && strcmp(mode, "torn") == 0)
        return 2;
    if (mode != nullptr && strcmp(mode, "full") == 0) {
        g_full = true;
        return 3;
    }
    return 1;
}

template <class F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

__attribute__((destructor)) void ReportCount() {
    const char* path = getenv("TILETUBE_FAULT_COUNT");
    if (path == nullptr)
        return;
    if (FILE* out = fopen(path, "w")) {
        fprintf(out, "%ld\n", g_count);
        fclose(out);
    }
}

}  // namespace

extern "C" {

ssize_t pwrite64(int fd, const void* buffer, size_t size, off64_t offset) {
    static auto next = Next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    switch (Decide(fd)) {
        case 1:
            raise(SIGKILL);
            break;
        case 2:
            next(fd, buffer, size / 2, offset);
            raise(SIGKILL);
            break;
        case 3:
            errno = ENOSPC;
            return -1;
        default:
            break;
    }
    return next(fd, buffer, size, offset);
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    return pwrite64(fd, buffer, size, offset);
}

ssize_t write(int fd, const void* buffer, size_t size) {
    static auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    switch (Decide(fd)) {
        case 1:
            raise(SIGKILL);
            break;
        case 2:
            next(fd, buffer, size / 2);
            raise(SIGKILL);
            break;
        case 3:
            errno = ENOSPC;
            return -1;
        default:
            break;
    }
    return next(fd, buffer, size);
}

// Whether an open of path with flags is refused in the "readonly" mode.
static bool RefusedOpen(const char* path, int flags) {
    const char* part = getenv("TILETUBE_FAULT_FILE");
    const char* mode = getenv("TILETUBE_FAULT_MODE");
    return part != nullptr && *part != '\0' && mode != nullptr && strcmp(mode, "readonly") == 0 &&
           path != nullptr && strstr(path, part) != nullptr && (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
}

// The mode argument an open passes on: only present when it may create the file.
#define TILETUBE_OPEN_MODE(flags)                      \
    mode_t mode = 0;                                   \
    if ((flags)&O_CREAT) {                             \
        va_list args;                                  \
        va_start(args, flags);                         \
        mode = static_cast<mode_t>(va_arg(args, int)); \
        va_end(args);                                  \
    }

int open(const char* path, int flags, ...) {
    TILETUBE_OPEN_MODE(flags)
    if (RefusedOpen(path, flags)) {
        errno = EACCES;
        return -1;
    }
    static auto next = Next<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    TILETUBE_OPEN_MODE(flags)
    if (RefusedOpen(path, flags)) {
        errno = EACCES;
        return -1;
    }
    static auto next = Next<int (*)(const char*, int, ...)>("open64");
    return next(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
    TILETUBE_OPEN_MODE(flags)
    if (RefusedOpen(path, flags)) {
        errno = EACCES;
        return -1;
    }
    static auto next = Next<int (*)(int, const char*, int, ...)>("openat");
    return next(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) {
    TILETUBE_OPEN_MODE(flags)
    if (RefusedOpen(path, flags)) {
        errno = EACCES;
        return -1;
    }
    static auto next = Next<int (*)(int, const char*, int, ...)>("openat64");
    return next(dir, path, flags, mode);
}

}  // extern "C"
