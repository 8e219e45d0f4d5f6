// Preloaded into the built command-line tool by the kill tests: the ZR9_KILL_AT-th step that
// changes the file system under ZR9_KILL_PATH (a new file, a write, a flush, a rename, a new or
// removed folder or file) kills the process outright, as a power cut or `kill -9` would, before
// the step is taken. The tool itself knows nothing of it.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/Interposing.h"

namespace {

bool Under(const char* path) {
    const char* root = std::getenv("ZR9_KILL_PATH");
    return root != nullptr && path != nullptr && std::strstr(path, root) != nullptr;
}

bool FdUnder(int fd) {
    const std::string path = zr9::test::PathOfDescriptor(fd);
    return !path.empty() && Under(path.c_str());
}

// Counts one step; the chosen one never happens.
void Step(bool counts) {
    static long steps = 0;
    const char* at = std::getenv("ZR9_KILL_AT");
    if (counts && at != nullptr && ++steps == std::atol(at)) {
        ::kill(::getpid(), SIGKILL);
    }
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    static const auto next = zr9::test::Next<int (*)(const char*, int, ...)>("open");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & O_CREAT) ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    Step((flags & O_CREAT) && Under(path));
    return next(path, flags, mode);
}

ssize_t write(int fd, const void* bytes, size_t count) {
    static const auto next = zr9::test::Next<ssize_t (*)(int, const void*, size_t)>("write");
    Step(FdUnder(fd));
    return next(fd, bytes, count);
}

int fsync(int fd) {
    static const auto next = zr9::test::Next<int (*)(int)>("fsync");
    Step(FdUnder(fd));
    return next(fd);
}

int rename(const char* from, const char* to) {
    static const auto next = zr9::test::Next<int (*)(const char*, const char*)>("rename");
    Step(Under(to));
    return next(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    static const auto next =
        zr9::test::Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    Step(Under(to) || Under(from));
    return next(fromDir, from, toDir, to, flags);
}

int mkdir(const char* path, mode_t mode) {
    static const auto next = zr9::test::Next<int (*)(const char*, mode_t)>("mkdir");
    Step(Under(path));
    return next(path, mode);
}

int unlink(const char* path) {
    static const auto next = zr9::test::Next<int (*)(const char*)>("unlink");
    Step(Under(path));
    return next(path);
}

int rmdir(const char* path) {
    static const auto next = zr9::test::Next<int (*)(const char*)>("rmdir");
    Step(Under(path));
    return next(path);
}

}  // extern "C"
