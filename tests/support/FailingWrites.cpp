// Preloaded into the built command-line tool by the fault-injection tests: every new file,
// write, flush, rename or link that touches a path holding ZR9_FAIL_PATH (letter case ignored)
// fails, as on a full disk (ZR9_FAIL_AS=full, the default) or in a folder the user may not
// write (ZR9_FAIL_AS=unwritable). With ZR9_SKIP_WAITS set, a sleep returns at once and the
// steady clock moves on by the time it would have slept, so that a wait for another writer's
// lock runs its whole patience out without taking any. The tool itself knows nothing of it.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <strings.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <string>

#include "tests/support/Interposing.h"

namespace {

bool Matches(const char* path) {
    const char* pattern = std::getenv("ZR9_FAIL_PATH");
    if (pattern == nullptr || *pattern == '\0' || path == nullptr) {
        return false;
    }
    const std::string text(path);
    const std::string wanted(pattern);
    for (std::size_t at = 0; at + wanted.size() <= text.size(); ++at) {
        if (::strncasecmp(text.c_str() + at, wanted.c_str(), wanted.size()) == 0) {
            return true;
        }
    }
    return false;
}

bool FdMatches(int fd) {
    const std::string path = zr9::test::PathOfDescriptor(fd);
    return !path.empty() && Matches(path.c_str());
}

int Fail() {
    const char* as = std::getenv("ZR9_FAIL_AS");
    errno = as != nullptr && std::string(as) == "unwritable" ? EACCES : ENOSPC;
    return -1;
}

bool SkipsWaits() {
    const char* skip = std::getenv("ZR9_SKIP_WAITS");
    return skip != nullptr && *skip != '\0';
}

// The sleeps skipped so far, which the steady clock counts as passed.
std::atomic<long long> skippedNanoseconds{0};

constexpr long long kNanosecondsPerSecond = 1'000'000'000;

}  // namespace

extern "C" {

int nanosleep(const struct timespec* duration, struct timespec* left) {
    static const auto next = zr9::test::Next<int (*)(const struct timespec*, struct timespec*)>("nanosleep");
    if (!SkipsWaits()) {
        return next(duration, left);
    }
    skippedNanoseconds += duration->tv_sec * kNanosecondsPerSecond + duration->tv_nsec;
    if (left != nullptr) {
        *left = {};
    }
    return 0;
}

int clock_gettime(clockid_t clock, struct timespec* now) {
    static const auto next = zr9::test::Next<int (*)(clockid_t, struct timespec*)>("clock_gettime");
    const int result = next(clock, now);
    if (result == 0 && clock == CLOCK_MONOTONIC && SkipsWaits()) {
        const long long at =
            now->tv_sec * kNanosecondsPerSecond + now->tv_nsec + skippedNanoseconds;
        now->tv_sec = static_cast<time_t>(at / kNanosecondsPerSecond);
        now->tv_nsec = static_cast<long>(at % kNanosecondsPerSecond);
    }
    return result;
}

// New files are made by open with O_CREAT; reading opens pass.
int open(const char* path, int flags, ...) {
    static const auto next = zr9::test::Next<int (*)(const char*, int, ...)>("open");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & O_CREAT) ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return (flags & O_CREAT) && Matches(path) ? Fail() : next(path, flags, mode);
}

ssize_t write(int fd, const void* bytes, size_t count) {
    static const auto next = zr9::test::Next<ssize_t (*)(int, const void*, size_t)>("write");
    return FdMatches(fd) ? Fail() : next(fd, bytes, count);
}

int fsync(int fd) {
    static const auto next = zr9::test::Next<int (*)(int)>("fsync");
    return FdMatches(fd) ? Fail() : next(fd);
}

int rename(const char* from, const char* to) {
    static const auto next = zr9::test::Next<int (*)(const char*, const char*)>("rename");
    return Matches(to) ? Fail() : next(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
    static const auto next =
        zr9::test::Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return Matches(to) ? Fail() : next(fromDir, from, toDir, to, flags);
}

int link(const char* from, const char* to) {
    static const auto next = zr9::test::Next<int (*)(const char*, const char*)>("link");
    return Matches(to) ? Fail() : next(from, to);
}

}  // extern "C"
