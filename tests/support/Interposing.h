#pragma once

// What the libraries preloaded into the built tool share: the system's own function behind
// the one they stand in for, and the path an open descriptor names.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace zr9::test {

template <typename Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Empty when the descriptor names no path.
inline std::string PathOfDescriptor(int fd) {
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

}  // namespace zr9::test
